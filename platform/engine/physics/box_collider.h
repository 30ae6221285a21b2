#pragma once

#include "platform/engine/physics/oriented_box.h"
#include "platform/engine/scene/node.h"

namespace Platform {

/// A box that moves, turns and scales with its node. It blocks nothing: when it comes to overlap another and either is
/// a trigger, the behaviours of both nodes get OnContact, once, after the fixed step.
class BoxCollider final : public Behaviour {
public:
    void Describe(Fields& fields) override {
        fields("m_Center", m_Center)("m_Size", m_Size)("m_IsTrigger", m_IsTrigger);
    }
    void OnEnable() override;
    void OnDisable() override;

    /// In the node's own space, as is the size.
    [[nodiscard]] Vector3 center() const { return m_Center; }
    void setCenter(Vector3 center);
    [[nodiscard]] Vector3 size() const { return m_Size; }
    void setSize(Vector3 size);
    [[nodiscard]] bool isTrigger() const { return m_IsTrigger; }
    void setIsTrigger(bool isTrigger) { m_IsTrigger = isTrigger; }

    [[nodiscard]] const OrientedBox& worldBox() const;

private:
    Vector3 m_Center{0};
    Vector3 m_Size{1};
    bool m_IsTrigger = false;

    mutable OrientedBox m_WorldBox;
    /// The version of the node's transform that m_WorldBox was made from.
    mutable std::optional<std::uint32_t> m_WorldBoxVersion;
};

}  // namespace Platform
