#pragma once

#include "platform/engine/render/effects/effect_renderer.h"

namespace Platform {

/// A ribbon along the way that its node has come: "time" in seconds, "width", "color", and "minVertexDistance" between
/// its joints. A sprite is stretched from the head to the tail.
class TrailRenderer final : public EffectRenderer {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Submit(DrawList& list) override;

    void Clear() { m_Joints.clear(); }
    [[nodiscard]] int positionCount() const { return static_cast<int>(m_Joints.size()); }

private:
    struct Joint {
        Vector3 position;
        double time;
    };

    static constexpr std::size_t kMostJoints = 64;

    float m_Time = 0.5f;
    float m_Width = 1;
    Color m_Color;
    float m_MinVertexDistance = 0.1f;
    /// The oldest first; the last one follows the node.
    std::vector<Joint> m_Joints;
    std::vector<DrawVertex> m_Quads;
};

}  // namespace Platform
