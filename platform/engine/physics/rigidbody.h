#pragma once

#include "platform/engine/scene/node.h"

namespace Platform {

enum class ForceMode {
    /// Acts for one fixed step, against the mass.
    Force,
    /// Acts at once, against the mass.
    Impulse,
    /// Acts at once, whatever the mass.
    VelocityChange,
    /// Acts for one fixed step, whatever the mass.
    Acceleration,
};

/// Moves its node by its velocity at every fixed step. Nothing stops it.
class Rigidbody final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void FixedUpdate() override;

    /// In world space.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    /// A kinematic body is moved by others alone, and takes no force.
    [[nodiscard]] bool isKinematic() const { return m_IsKinematic; }
    void setIsKinematic(bool isKinematic) { m_IsKinematic = isKinematic; }
    void setUseGravity(bool useGravity) { m_UseGravity = useGravity; }
    /// The share of its velocity that it loses in a second; the angular drag does the same to its spin.
    [[nodiscard]] float drag() const { return m_Drag; }
    void setDrag(float drag) { m_Drag = drag; }
    [[nodiscard]] float angularDrag() const { return m_AngularDrag; }
    void setAngularDrag(float drag) { m_AngularDrag = drag; }
    [[nodiscard]] Vector3 velocity() const { return m_Velocity; }
    /// In radians a second, about the world's axes.
    [[nodiscard]] Vector3 angularVelocity() const { return m_AngularVelocity; }
    void setAngularVelocity(Vector3 velocity) { m_AngularVelocity = velocity; }

private:
    float m_Mass = 1;
    float m_Drag = 0;
    float m_AngularDrag = 0.05f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    Vector3 m_Velocity{0};
    Vector3 m_AngularVelocity{0};
};

}  // namespace Platform
