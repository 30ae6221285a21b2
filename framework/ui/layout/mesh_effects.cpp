/*
 * Alters the quads of canvas graphics before they are drawn, replacing positions, colours or both.
 */
#include "framework/ui/layout/mesh_effects.h"

#include <algorithm>

#include "framework/ui/manager/panel_types.h"

namespace Torvik {

void RaycastArea::OnPopulateMesh(CanvasMesh&) {
    node().setLayer(LayerDefine::LAYER_HIDE_UI);
}

void UIMeshModify::ModifyMesh(CanvasMesh& mesh) {
    if (m_BindPos.size() < 4 || mesh.empty()) return;
    // One quad is left, however many the graphic made, as there are only four points to place.
    mesh.resize(1);
    for (std::size_t i = 0; i < 4; ++i) {
        mesh[0][i].position = m_BindPos[i];
        mesh[0][i].color = Color();
    }
}

void Gradient::ModifyMesh(CanvasMesh& mesh) {
    if (mesh.empty()) return;
    float bottom = mesh[0][0].position.y;
    float top = bottom;
    for (const CanvasQuad& quad : mesh) {
        for (const CanvasVertex& vertex : quad) {
            bottom = std::min(bottom, vertex.position.y);
            top = std::max(top, vertex.position.y);
        }
    }
    for (CanvasQuad& quad : mesh) {
        for (CanvasVertex& vertex : quad) {
            // Between 10 and 30, a vertex at 15 gets 0.25, a quarter of the way to the top colour.
            // A flat mesh would divide by zero, so it takes the bottom colour.
            const float height = top > bottom ? (vertex.position.y - bottom) / (top - bottom) : 0;
            vertex.color = Lerp(m_BottomColor, m_TopColor, height);
        }
    }
}

}  // namespace Torvik
