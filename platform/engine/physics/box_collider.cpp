/*
 * Keeps the collider registered with Physics while it is enabled, and builds its world-space box
 * on demand.
 */
#include "platform/engine/physics/box_collider.h"

#include "platform/engine/physics/physics.h"

namespace Platform {

void BoxCollider::OnEnable() {
    Physics::S().Add(*this);
}

void BoxCollider::OnDisable() {
    Physics::S().Remove(*this);
}

void BoxCollider::setCenter(Vector3 center) {
    m_Center = center;
    m_WorldBoxVersion.reset();
}

void BoxCollider::setSize(Vector3 size) {
    m_Size = size;
    m_WorldBoxVersion.reset();
}

const OrientedBox& BoxCollider::worldBox() const {
    const std::uint32_t version = node().transformVersion();
    // Stores the current version and compares the old one in a single step. An empty optional
    // equals no version, so a new centre or size forces a rebuild even when the node stood still.
    if (std::exchange(m_WorldBoxVersion, version) != version) {
        m_WorldBox = {.center = node().TransformPoint(m_Center),
                      .axes = glm::mat3_cast(node().rotation()),
                      .halfSize = glm::abs(m_Size * node().lossyScale()) * 0.5f};
    }
    return m_WorldBox;
}

}  // namespace Platform
