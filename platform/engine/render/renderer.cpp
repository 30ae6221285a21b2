/*
 * Looks after a renderer's materials: an empty list or a null entry is filled with the default,
 * because NewItem and the getters use the first one unchecked.
 */
#include "platform/engine/render/renderer.h"

#include "platform/engine/scene/clone.h"

namespace Platform {

Renderer::Renderer(ShaderKind defaultShader)
    : m_DefaultShader(defaultShader), m_Materials{Material::Default(defaultShader)} {}

void Renderer::Describe(Fields& fields) {
    fields("materials", m_Materials)("sortingOrder", m_SortingOrder);
    if (m_Materials.empty()) m_Materials.emplace_back();
    for (AssetPtr<Material>& each : m_Materials) {
        if (!each) each = Material::Default(m_DefaultShader);
    }
}

void Renderer::setSharedMaterial(AssetPtr<Material> material) {
    m_Materials.front() = material ? std::move(material) : Material::Default(m_DefaultShader);
    // The new material may be shared, so the next materials() call has to clone again.
    m_OwnsMaterials = false;
}

const std::vector<AssetPtr<Material>>& Renderer::materials() {
    // The flag is set by the first call, so later calls return the same copies and keep changes
    // made to them.
    if (!std::exchange(m_OwnsMaterials, true)) {
        for (AssetPtr<Material>& each : m_Materials) each = CloneAsset(*each);
    }
    return m_Materials;
}

DrawItem Renderer::NewItem() const {
    return {.material = sharedMaterial().get(),
            .layer = node().layer(),
            .sortingOrder = m_SortingOrder,
            .sortPoint = node().position()};
}

}  // namespace Platform
