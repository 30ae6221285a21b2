#include "framework/ui/world/follow_target.h"

#include <cmath>

namespace Torvik {
namespace {

/// Turns the z axis to `direction` without any roll; also defined straight up and down, and for no direction at all.
Quaternion LookRotation(Vector3 direction) {
    const float level = std::hypot(direction.x, direction.z);
    const float yaw = level > 0 ? std::atan2(direction.x, direction.z) : 0;
    return FromEuler(glm::degrees(Vector3(std::atan2(-direction.y, level), yaw, 0)));
}

}  // namespace

void FollowTarget::Describe(Fields& fields) {
    fields("m_Target", m_Target)("m_Offset", m_Offset)("m_Axis", m_Axis)("m_LookAtTarget", m_LookAtTarget);
}

void FollowTarget::setTarget(Ref<Node> target) {
    m_Target = target;
    Follow(m_Axis);
}

void FollowTarget::Follow(Vector3 axis) {
    if (!m_Target) return;
    node().setPosition(m_Target->position() * axis + m_Offset);
    if (m_LookAtTarget) node().setRotation(LookRotation(-m_Offset));
}

}  // namespace Torvik
