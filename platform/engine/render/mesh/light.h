#pragma once

#include "platform/engine/scene/node.h"

namespace Platform {

/// One directional light and the glow of sky and ground. The defaults light a scene that has no Light.
struct Lighting {
    /// The way the light travels, of length 1.
    Vector3 direction{0.36f, -0.72f, 0.593f};
    Vector3 direct{0.55f, 0.53f, 0.48f};
    Vector3 sky{0.66f, 0.68f, 0.72f};
    Vector3 ground{0.5f, 0.46f, 0.44f};

    /// What a surface's colour is multiplied by. `normal` has length 1.
    [[nodiscard]] Vector3 On(Vector3 normal) const {
        return Lerp(ground, sky, normal.y * 0.5f + 0.5f) + direct * std::max(0.f, -glm::dot(normal, direction));
    }
    bool operator==(const Lighting&) const = default;
};

/// Shines along its node's z axis: "color", "intensity", "sky", "ground", "cullingMask".
class Light final : public Behaviour {
public:
    /// From the first enabled light that reaches `layer`.
    static Lighting ForLayer(int layer);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const Lighting& lighting();

    Color m_Color{1, 0.96f, 0.87f};
    float m_Intensity = 0.55f;
    Color m_Sky{0.66f, 0.68f, 0.72f};
    Color m_Ground{0.5f, 0.46f, 0.44f};
    int m_CullingMask = ~0;

    Lighting m_Lighting;
    std::optional<std::uint32_t> m_TransformVersion;
};

}  // namespace Platform
