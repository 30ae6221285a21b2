#pragma once

#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/render/camera.h"

namespace Platform {

/// Draws the graphics of its subtree, parents first; a disabled canvas hides them.
///
/// A root canvas, one with no other above it, needs an orthographic "camera": it fills that camera's view,
/// "planeDistance" in front of it. A root canvas and one with "overrideSorting" are drawn by their "sortingOrder",
/// higher on top, and only when the camera's mask has their node's layer. Any other canvas goes with the one above it.
///
/// With "textOnTop" its labels are drawn after all its images. That makes two draw calls of a crowd of overlapping
/// icons and texts, which would otherwise take two each.
class Canvas final : public CanvasBehaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    [[nodiscard]] bool isRootCanvas() const { return !parentCanvas(); }
    /// The root canvas's camera.
    [[nodiscard]] Ref<Camera> worldCamera() const;
    void setWorldCamera(Ref<Camera> camera);
    /// Screen pixels to one unit of the root canvas.
    [[nodiscard]] float scaleFactor() const;

    [[nodiscard]] bool overrideSorting() const { return m_OverrideSorting; }
    void setOverrideSorting(bool overrides) { m_OverrideSorting = overrides; }
    /// The order that it is drawn at: that of the canvas above, unless it sorts by itself.
    [[nodiscard]] int sortingOrder() const;
    void setSortingOrder(int order) { m_SortingOrder = order; }

    [[nodiscard]] bool textOnTop() const { return m_TextOnTop; }
    void setTextOnTop(bool onTop) { m_TextOnTop = onTop; }

    /// Lays a root canvas over its camera's view. The engine does so twice a frame, before input and before drawing.
    void FitToCamera();

private:
    struct Placement {
        Vector3 position;
        Quaternion rotation;
        float scale = 0;

        bool operator==(const Placement&) const = default;
    };

    [[nodiscard]] Ref<Canvas> parentCanvas() const;

    Ref<Camera> m_Camera;
    float m_PlaneDistance = 10;
    bool m_OverrideSorting = false;
    int m_SortingOrder = 0;
    bool m_TextOnTop = false;

    float m_ScaleFactor = 1;
    Placement m_Placement;
    std::uint32_t m_PlacedVersion = 0;
};

enum class ScreenMatch {
    /// The canvas has the reference width when "match" is 0, and the reference height when it is 1.
    WidthOrHeight,
    /// The canvas is at least as large as the reference both ways.
    Expand
};
EnumMembers MembersOf(ScreenMatch);

/// Beside a root canvas: makes its units those of a "referenceResolution", in the way that "screenMatch" says. Without
/// a scaler a unit is a pixel.
class CanvasScaler final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Vector2 referenceResolution() const { return m_ReferenceResolution; }
    void setReferenceResolution(Vector2 resolution) { m_ReferenceResolution = resolution; }
    void setScreenMatch(ScreenMatch mode) { m_ScreenMatch = mode; }
    void setMatch(float match) { m_Match = match; }

    /// Pixels to a unit, on a screen of that size.
    [[nodiscard]] float ScaleFor(Vector2 screenSize) const;

private:
    Vector2 m_ReferenceResolution{750, 1334};
    ScreenMatch m_ScreenMatch = ScreenMatch::Expand;
    float m_Match = 0;
};

/// Fades its subtree, stops the controls in it, or lets the pointer pass through it.
class CanvasGroup final : public CanvasPart<CanvasGroup, &CanvasParts::group> {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] float alpha() const { return m_Alpha; }
    void setAlpha(float alpha) { m_Alpha = glm::clamp(alpha, 0.f, 1.f); }
    [[nodiscard]] bool interactable() const { return m_Interactable; }
    void setInteractable(bool interactable) { m_Interactable = interactable; }
    [[nodiscard]] bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void setBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

    /// Whether every group on the node and above it is interactable.
    static bool AllowsInteraction(const Node& node);

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

/// Clips the graphics below its node to its upright rectangle, for the eye and for the pointer. A canvas that sorts by
/// itself is free of the masks above it.
class Mask : public CanvasPart<Mask, &CanvasParts::mask> {};

}  // namespace Platform
