/*
 * Collects what one camera will draw and fills in the defaults of each item. Reset must come
 * first, since it sets the camera that Add checks against and the planes that MayShow tests. The
 * sources' own calls at the end pass on to Rendering, with m_Slot telling whether they are listed.
 */
#include "platform/engine/render/draw_list.h"

#include <algorithm>

#include "platform/engine/render/camera.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/rendering.h"

namespace Platform {

void DrawList::Reset(const Camera& camera) {
    m_Camera = &camera;
    m_WorldToClip = camera.worldToClip();
    m_CameraAxes = glm::mat3_cast(camera.node().rotation());
    const Matrix4 rows = glm::transpose(m_WorldToClip);
    // Each plane is one side of -w <= x, y, z <= w in clip space, written so that a point inside
    // gives 0 or more.
    m_Planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    m_Items.clear();
}

void DrawList::Add(const DrawItem& item) {
    if (item.vertices.empty() || !m_Camera->Sees(item.layer) || (item.camera && item.camera != m_Camera)) return;
    DrawItem& added = m_Items.emplace_back(item);
    // The material is settled first, because the texture and clip may come from it.
    if (!added.material) added.material = Material::Default(ShaderKind::Sprite).get();
    if (!added.texture) added.texture = added.material->mainTexture().get();
    if (!added.clip) added.clip = added.material->clipRect();
}

bool DrawList::MayShow(const Bounds& bounds) const {
    return std::ranges::all_of(m_Planes, [&](const Vector4& plane) {
        // Takes the corner farthest along the plane's normal; if even that is behind, the whole
        // box is.
        const float deepest = plane.x * (plane.x > 0 ? bounds.max.x : bounds.min.x) +
                              plane.y * (plane.y > 0 ? bounds.max.y : bounds.min.y) +
                              plane.z * (plane.z > 0 ? bounds.max.z : bounds.min.z);
        return deepest + plane.w >= 0;
    });
}

void DrawSource::StartDrawing() {
    if (!m_Slot) Rendering::S().Add(*this);
}

void DrawSource::StopDrawing() {
    if (m_Slot) Rendering::S().Remove(*this);
}

}  // namespace Platform
