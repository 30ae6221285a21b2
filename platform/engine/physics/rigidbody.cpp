/*
 * Advances velocity and spin by one fixed step: gravity first, then drag, then the move with the
 * velocity just updated. AddForce changes only the velocity, so its effect on the position shows
 * in the next FixedUpdate.
 */
#include "platform/engine/physics/rigidbody.h"

#include <algorithm>

#include "platform/engine/game_time.h"

namespace Platform {
namespace {

constexpr float kStep = Time::fixedDeltaTime();
constexpr float kGravity = 9.81f;
constexpr float kLeastMass = 1e-6f;

float ShareLeftBy(float drag) {
    // A drag of 0.5 leaves 1 - 0.5 * 0.02 = 0.99 per step. The clamp keeps a drag above 50 from
    // reversing the motion.
    return std::clamp(1 - drag * kStep, 0.f, 1.f);
}

}  // namespace

void Rigidbody::Describe(Fields& fields) {
    fields("m_Mass", m_Mass)("m_Drag", m_Drag)("m_AngularDrag", m_AngularDrag);
    fields("m_UseGravity", m_UseGravity)("m_IsKinematic", m_IsKinematic);
}

void Rigidbody::FixedUpdate() {
    if (m_IsKinematic) return;
    if (m_UseGravity) AddForce({0, -kGravity, 0}, ForceMode::Acceleration);
    m_Velocity *= ShareLeftBy(m_Drag);
    m_AngularVelocity *= ShareLeftBy(m_AngularDrag);

    node().setPosition(node().position() + m_Velocity * kStep);
    // Without spin there is no axis to divide out.
    if (const float spin = glm::length(m_AngularVelocity); spin > 0) {
        node().setRotation(glm::normalize(glm::angleAxis(spin * kStep, m_AngularVelocity / spin) * node().rotation()));
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (m_IsKinematic) return;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) force *= kStep;
    // A Force of 10 on a mass of 2 adds 10 * 0.02 / 2 = 0.1 to the velocity. The least mass
    // prevents division by zero.
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) force /= std::max(m_Mass, kLeastMass);
    m_Velocity += force;
}

}  // namespace Platform
