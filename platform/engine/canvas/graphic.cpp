/*
 * Builds and keeps the vertices of a canvas graphic. `vertices` passes the current rectangle and
 * scale through Change, which marks the mesh stale if either differs. Rebuild has the graphic fill
 * a shared mesh, lets the node's enabled modifiers edit it in behaviour order, and flattens it
 * into m_Vertices. The returned span holds until the next rebuild.
 */
#include "platform/engine/canvas/graphic.h"

#include "platform/base/core/run_local.h"
#include "platform/engine/canvas/canvas.h"

namespace Platform {
namespace {

/// Every mesh is built here, one at a time.
struct Workbench {
    CanvasMesh mesh;
};

}  // namespace

CanvasQuad MakeQuad(const Rect& area, const Rect& uv, Color color) {
    return {{{area.min(), uv.min(), color},
             {{area.x, area.max().y}, {uv.x, uv.max().y}, color},
             {area.max(), uv.max(), color},
             {{area.max().x, area.y}, {uv.max().x, uv.y}, color}}};
}

void Graphic::Describe(Fields& fields) {
    fields("color", m_Color)("raycastTarget", m_RaycastTarget)("material", m_Material);
}

void Graphic::setColor(Color color) {
    // Alpha goes in first, so Change compares colours of equal alpha: from (1, 1, 1, 1) to (1, 1,
    // 1, 0.5) the mesh stays.
    m_Color.a = color.a;
    Change(m_Color, color);
}

Ref<Canvas> Graphic::canvas() const {
    return node().GetInParents<Canvas>();
}

std::span<const DrawVertex> Graphic::vertices(float pixelsPerUnit) {
    Change(m_MeshRect, rectTransform().rect());
    Change(m_PixelsPerUnit, pixelsPerUnit);
    if (m_MeshIsStale || IsMeshOutdated()) Rebuild();
    return m_Vertices;
}

void Graphic::Rebuild() {
    // Cleared before the build, so that a SetVerticesDirty call made during it still counts for
    // the next one.
    m_MeshIsStale = false;
    CanvasMesh& mesh = RunLocal<Workbench>().mesh;
    mesh.clear();
    OnPopulateMesh(mesh);
    for (const auto& behaviour : node().behaviours()) {
        auto* modifier = dynamic_cast<MeshModifier*>(behaviour.get());
        if (modifier && modifier->enabled()) modifier->ModifyMesh(mesh);
    }
    m_Vertices.clear();
    for (const CanvasQuad& quad : mesh) {
        for (const CanvasVertex& vertex : quad) {
            m_Vertices.push_back({{vertex.position, 0}, vertex.uv, Color32::From(vertex.color)});
        }
    }
}

void Graphic::OnPopulateMesh(CanvasMesh& mesh) {
    mesh.push_back(MakeQuad(rectTransform().rect(), {0, 0, 1, 1}, meshColor()));
}

void MeshModifier::SetVerticesDirty() const {
    if (const Ref<Graphic> graphic = node().Get<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace Platform
