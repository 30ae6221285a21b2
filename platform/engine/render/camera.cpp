/*
 * Keeps a camera's settings and converts points between the world, its viewport and its target's
 * pixels. The conversions all rest on HalfViewAt, which gives the extent of the view at a
 * distance, and screen points go by way of viewport points. While enabled, a camera is listed in
 * Rendering, where main looks for it.
 */
#include "platform/engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/engine/render/rendering.h"
#include "platform/engine/screen.h"

namespace Platform {

EnumMembers MembersOf(ClearMode) {
    static constexpr EnumMember kMembers[] = {
        {ClearMode::Color, "Color"}, {ClearMode::Depth, "Depth"}, {ClearMode::Nothing, "Nothing"}};
    return kMembers;
}

Ref<Camera> Camera::main() {
    for (Camera* camera : Rendering::S().cameras) {
        if (camera->node().HasTag("MainCamera")) return camera;
    }
    return nullptr;
}

void Camera::Describe(Fields& fields) {
    fields("orthographic", m_Orthographic)("orthographicSize", m_OrthographicSize)("fieldOfView", m_FieldOfView);
    fields("near", m_Near)("far", m_Far)("depth", m_Depth)("cullingMask", m_CullingMask);
    fields("clear", m_ClearMode)("backgroundColor", m_BackgroundColor)("targetTexture", m_Target);
}

void Camera::OnEnable() {
    Rendering::S().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Rendering::S().cameras, this);
}

void Camera::Render() {
    Rendering::S().Draw(*this);
}

Vector2 Camera::pixelSize() const {
    return m_Target ? m_Target->size() : Screen::size();
}

float Camera::aspect() const {
    const Vector2 size = pixelSize();
    return size.x / size.y;
}

Vector2 Camera::HalfViewAt(float distance) const {
    // At 60 degrees and distance 10 the half height is about 5.77; an orthographic view has the
    // same extent at any distance.
    const float half = m_Orthographic ? m_OrthographicSize : distance * std::tan(glm::radians(m_FieldOfView) / 2);
    return {half * aspect(), half};
}

Matrix4 Camera::worldToClip() const {
    const Vector2 half = HalfViewAt(m_Near);
    const Matrix4 projection = m_Orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, m_Near, m_Far)
                                              : glm::perspective(glm::radians(m_FieldOfView), aspect(), m_Near, m_Far);
    const Quaternion turnBack = glm::inverse(node().rotation());
    // The inverse of the camera's pose: the position is negated and then turned back, because the
    // rotation is applied before the translation. Scale is fixed at 1 to leave the node's own out.
    return projection * Compose(turnBack * -node().position(), turnBack, Vector3(1));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 seen = glm::inverse(node().rotation()) * (world - node().position());
    const Vector2 half = HalfViewAt(seen.z);
    // In perspective a point level with the camera has no extent to divide by, so it counts as the
    // centre.
    if (half.y == 0) return {0.5f, 0.5f, seen.z};
    // With a half height of 5, a point 2.5 up lands at 2.5 / 5 * 0.5 + 0.5 = 0.75.
    return {Vector2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 seen((Vector2(viewport) * 2.f - 1.f) * HalfViewAt(viewport.z), viewport.z);
    return node().position() + node().rotation() * seen;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport, m_Near});
    // Taking the direction from two points serves both projections: orthographic rays come out
    // parallel, perspective ones spread. The near and far distances must differ.
    return {origin, glm::normalize(ViewportToWorldPoint({viewport, m_Far}) - origin)};
}

}  // namespace Platform
