#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/scene/node.h"

namespace Torvik {

/// Stays at an offset from another node. An axis factor of 0 pins that coordinate to the offset.
class FollowTarget final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override { Follow(m_Axis); }
    /// For a tool that has written its fields: shows the offset on all axes.
    void OnValidate() { Follow(Vector3(1)); }

    [[nodiscard]] Ref<Node> target() const { return m_Target; }
    /// Moves at once.
    void setTarget(Ref<Node> target);

private:
    void Follow(Vector3 axis);

    Ref<Node> m_Target;
    Vector3 m_Offset{0};
    Vector3 m_Axis{1};
    bool m_LookAtTarget = false;
};

}  // namespace Torvik
