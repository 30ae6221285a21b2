/*
 * Lists the enabled lights in the order they were enabled and keeps each one's lighting until its
 * node's transform version changes.
 */
#include "platform/engine/render/mesh/light.h"

#include "platform/engine/render/rendering.h"

namespace Platform {

Lighting Light::ForLayer(int layer) {
    for (Light* light : Rendering::S().lights) {
        // Bit number `layer` of the mask decides: mask 8 reaches layer 3 only.
        if ((light->m_CullingMask >> layer & 1) != 0) return light->lighting();
    }
    return {};
}

void Light::Describe(Fields& fields) {
    fields("color", m_Color)("intensity", m_Intensity)("sky", m_Sky)("ground", m_Ground)("cullingMask", m_CullingMask);
    // The kept lighting includes the colours, so forgetting the version makes the next lighting()
    // work them out again.
    m_TransformVersion.reset();
}

void Light::OnEnable() {
    Rendering::S().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Rendering::S().lights, this);
}

const Lighting& Light::lighting() {
    if (std::exchange(m_TransformVersion, node().transformVersion()) != node().transformVersion()) {
        const auto channels = [](Color color) { return Vector3(color.r, color.g, color.b); };
        m_Lighting = {node().rotation() * Vector3(0, 0, 1), channels(m_Color) * m_Intensity, channels(m_Sky),
                      channels(m_Ground)};
    }
    return m_Lighting;
}

}  // namespace Platform
