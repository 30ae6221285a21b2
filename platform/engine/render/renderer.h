#pragma once

#include <vector>

#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/node.h"

namespace Platform {

/// A behaviour that shows its node to the cameras that see the node's layer, for as long as it is enabled.
class Renderer : public Behaviour, public DrawSource {
public:
    /// "materials" and "sortingOrder".
    void Describe(Fields& fields) override;
    void OnEnable() override { StartDrawing(); }
    void OnDisable() override { StopDrawing(); }

    /// The materials as they are shared with other renderers. There is at least one, and the first is drawn.
    [[nodiscard]] const std::vector<AssetPtr<Material>>& sharedMaterials() const { return m_Materials; }
    [[nodiscard]] const AssetPtr<Material>& sharedMaterial() const { return m_Materials.front(); }
    /// Null goes back to the default.
    void setSharedMaterial(AssetPtr<Material> material);

    /// The materials as this renderer's own: the first call copies them, so a change shows nowhere else.
    const std::vector<AssetPtr<Material>>& materials();
    const AssetPtr<Material>& material() { return materials().front(); }
    void setMaterial(AssetPtr<Material> material) { setSharedMaterial(std::move(material)); }

    /// The box in the world around what it shows; its node's position if that has no fixed shape.
    [[nodiscard]] virtual Bounds bounds() const { return {node().position(), node().position()}; }

    /// Among what is blended, the higher order is drawn over the lower.
    [[nodiscard]] int sortingOrder() const { return m_SortingOrder; }
    void setSortingOrder(int order) { m_SortingOrder = order; }

protected:
    explicit Renderer(ShaderKind defaultShader);

    /// An item with this renderer's material, layer, order and place, and no geometry yet.
    [[nodiscard]] DrawItem NewItem() const;

private:
    ShaderKind m_DefaultShader;
    std::vector<AssetPtr<Material>> m_Materials;
    bool m_OwnsMaterials = false;
    int m_SortingOrder = 0;
};

}  // namespace Platform
