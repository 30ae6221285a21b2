#pragma once

#include "platform/base/maths/geometry.h"
#include "platform/engine/render/texture/texture.h"
#include "platform/engine/scene/node.h"

namespace Platform {

/// What a camera wipes before it draws: the picture and its depth, the depth alone, or nothing.
enum class ClearMode { Color, Depth, Nothing };
EnumMembers MembersOf(ClearMode);

/// Looks along its node's z axis; the node's scale does not count. Viewport points run from 0 to 1 and screen points in
/// pixels, both from the lower left corner, and their z is the distance in front of the camera.
class Camera final : public Behaviour {
public:
    /// The first enabled camera whose node has the tag "MainCamera".
    static Ref<Camera> main();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Draws its picture now, enabled or not.
    void Render();

    [[nodiscard]] bool orthographic() const { return m_Orthographic; }
    void setOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    /// Half the height of the view, in units.
    [[nodiscard]] float orthographicSize() const { return m_OrthographicSize; }
    void setOrthographicSize(float size) { m_OrthographicSize = size; }
    /// From bottom to top, in degrees.
    [[nodiscard]] float fieldOfView() const { return m_FieldOfView; }
    void setFieldOfView(float degrees) { m_FieldOfView = degrees; }
    [[nodiscard]] float nearClipPlane() const { return m_Near; }
    void setNearClipPlane(float distance) { m_Near = distance; }
    [[nodiscard]] float farClipPlane() const { return m_Far; }
    void setFarClipPlane(float distance) { m_Far = distance; }
    /// Cameras draw in the order of their depths, the lowest first.
    [[nodiscard]] float depth() const { return m_Depth; }
    void setDepth(float depth) { m_Depth = depth; }
    /// A bit for each layer that it draws.
    [[nodiscard]] int cullingMask() const { return m_CullingMask; }
    void setCullingMask(int mask) { m_CullingMask = mask; }
    [[nodiscard]] bool Sees(int layer) const { return (m_CullingMask >> layer & 1) != 0; }
    [[nodiscard]] ClearMode clearMode() const { return m_ClearMode; }
    void setClearMode(ClearMode mode) { m_ClearMode = mode; }
    [[nodiscard]] Color backgroundColor() const { return m_BackgroundColor; }
    void setBackgroundColor(Color color) { m_BackgroundColor = color; }
    /// Null for the screen.
    [[nodiscard]] const AssetPtr<RenderTexture>& targetTexture() const { return m_Target; }
    void setTargetTexture(AssetPtr<RenderTexture> target) { m_Target = std::move(target); }

    /// The size of its target, in pixels.
    [[nodiscard]] Vector2 pixelSize() const;
    /// Its target's width over height.
    [[nodiscard]] float aspect() const;
    [[nodiscard]] Vector3 forward() const { return node().rotation() * Vector3(0, 0, 1); }
    [[nodiscard]] Matrix4 worldToClip() const;

    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const { return viewport * Vector3(pixelSize(), 1); }
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const { return screen / Vector3(pixelSize(), 1); }
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Starts on the near plane.
    [[nodiscard]] Ray ViewportPointToRay(Vector2 viewport) const;
    [[nodiscard]] Ray ScreenPointToRay(Vector2 screen) const { return ViewportPointToRay(screen / pixelSize()); }

private:
    /// Half the width and height of the view at that distance.
    [[nodiscard]] Vector2 HalfViewAt(float distance) const;

    bool m_Orthographic = false;
    float m_OrthographicSize = 5;
    float m_FieldOfView = 60;
    float m_Near = 0.3f;
    float m_Far = 1000;
    float m_Depth = 0;
    int m_CullingMask = ~0;
    ClearMode m_ClearMode = ClearMode::Color;
    Color m_BackgroundColor{0, 0, 0, 1};
    AssetPtr<RenderTexture> m_Target;
};

}  // namespace Platform
