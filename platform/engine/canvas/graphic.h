#pragma once

#include <array>
#include <vector>

#include "platform/engine/assets/asset.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/material.h"

namespace Platform {

struct CanvasVertex {
    /// In the space of the graphic's node.
    Vector2 position{0};
    Vector2 uv{0};
    Color color;
};

/// Lower left, upper left, upper right, lower right: the triangles (0, 1, 2) and (0, 2, 3).
using CanvasQuad = std::array<CanvasVertex, 4>;
using CanvasMesh = std::vector<CanvasQuad>;

/// An upright quad that shows the part `uv` of a texture.
CanvasQuad MakeQuad(const Rect& area, const Rect& uv, Color color);

/// Something that a canvas draws in its rectangle; a node has one at most. Its mesh is kept, and built again only when
/// the rectangle or its own settings change: moving and fading are free. Fields: "color", "raycastTarget", "material".
class Graphic : public CanvasPart<Graphic, &CanvasParts::graphic> {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Color color() const { return m_Color; }
    void setColor(Color color);
    [[nodiscard]] float alpha() const { return m_Color.a; }
    void setAlpha(float alpha) { m_Color.a = alpha; }
    /// Whether its rectangle takes the pointer, however transparent it is.
    [[nodiscard]] bool raycastTarget() const { return m_RaycastTarget; }
    void setRaycastTarget(bool target) { m_RaycastTarget = target; }
    /// Null for the canvas's ordinary look.
    [[nodiscard]] const AssetPtr<Material>& material() const { return m_Material; }
    void setMaterial(AssetPtr<Material> material) { m_Material = std::move(material); }
    /// Null draws the plain colours.
    [[nodiscard]] virtual const Texture* mainTexture() const { return nullptr; }

    /// The nearest canvas on its node or above.
    [[nodiscard]] Ref<Canvas> canvas() const;

    /// Its quads, four vertices to each, built now if they are stale. `pixelsPerUnit` is the canvas's scale factor.
    std::span<const DrawVertex> vertices(float pixelsPerUnit = 1);
    /// Has the mesh built again before it is next drawn.
    void SetVerticesDirty() { m_MeshIsStale = true; }

protected:
    /// Fills the empty `mesh`; by default with the rectangle. Use meshColor: the graphic's alpha is applied later.
    virtual void OnPopulateMesh(CanvasMesh& mesh);
    /// For a mesh that depends on something that cannot call SetVerticesDirty.
    [[nodiscard]] virtual bool IsMeshOutdated() const { return false; }
    [[nodiscard]] float pixelsPerUnit() const { return m_PixelsPerUnit; }
    [[nodiscard]] Color meshColor() const { return m_Color.WithAlpha(1); }

    /// Sets something that the mesh depends on.
    template <class T, class New>
    void Change(T& setting, New&& value) {
        if (setting == value) return;
        setting = std::forward<New>(value);
        SetVerticesDirty();
    }

private:
    void Rebuild();

    Color m_Color;
    bool m_RaycastTarget = true;
    AssetPtr<Material> m_Material;

    std::vector<DrawVertex> m_Vertices;
    Rect m_MeshRect;
    float m_PixelsPerUnit = 1;
    bool m_MeshIsStale = true;
};

/// Changes the mesh of the graphic beside it whenever that is built.
class MeshModifier : public Behaviour {
public:
    virtual void ModifyMesh(CanvasMesh& mesh) = 0;

    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }

protected:
    void SetVerticesDirty() const;
};

}  // namespace Platform
