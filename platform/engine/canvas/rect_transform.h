#pragma once

#include <array>
#include <optional>

#include "platform/base/maths/geometry.h"
#include "platform/engine/scene/node.h"

namespace Platform {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class Mask;

/// The usual anchors, by name. A `Stretch` follows the parent along that edge or middle line, or both ways.
// clang-format off
enum class Anchor {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    StretchTop, StretchMiddle, StretchBottom, StretchLeft, StretchCenter, StretchRight, Stretch
};
// clang-format on
EnumMembers MembersOf(Anchor);
/// The part of the unit square that it stands for.
Rect AreaOf(Anchor anchor);

/// What a node adds to the drawing of its canvas. The behaviours enter themselves here while they are enabled, so that
/// a frame need not search for them.
struct CanvasParts {
    /// Also while it is disabled, when it hides the subtree.
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    /// A control's look, over the whole subtree. The zoom is about the rectangle's centre, and leaves the transforms
    /// and the area that takes the pointer alone.
    Color tint;
    float zoom = 1;
};

/// A rectangle in its node's x-y plane, tied to the rectangle of the parent node by anchors, which run from (0, 0) at
/// the parent's lower left to (1, 1). The node's position is the pivot, and may be set directly. It is up to date at
/// all times, also on an inactive node. In content:
///
///     "RectTransform": {"anchor": "Top", "position": [0, -80], "size": [400, 100], "pivot": [0.5, 0.5]}
///
/// or with "anchorMin" and "anchorMax". The default is 100 by 100 at the parent's centre, with the pivot in the middle.
/// Along a stretched axis "size" is what is added to the parent's size, and 0 by default.
class RectTransform final : public Behaviour {
public:
    /// The node's rectangle, or null. Much quicker than Node::Get.
    static RectTransform* Find(const Node& node);
    /// The node's rectangle, added if it has none.
    static RectTransform& Of(Node& node);

    void Describe(Fields& fields) override;
    void OnFieldsLoaded() override { Layout(); }
    void OnParentChanged(Keep keep) override;
    void Awake() override;

    // Each setter keeps the other four.
    [[nodiscard]] Vector2 anchorMin() const { return m_AnchorMin; }
    void setAnchorMin(Vector2 anchor);
    [[nodiscard]] Vector2 anchorMax() const { return m_AnchorMax; }
    void setAnchorMax(Vector2 anchor);
    [[nodiscard]] Vector2 pivot() const { return m_Pivot; }
    void setPivot(Vector2 pivot);
    /// The size less the distance between the anchors.
    [[nodiscard]] Vector2 sizeDelta() const { return m_SizeDelta; }
    void setSizeDelta(Vector2 size);
    /// The pivot, measured from the anchors.
    [[nodiscard]] Vector2 anchoredPosition() const { return Vector2(node().localPosition()) - m_AnchorPoint; }
    void setAnchoredPosition(Vector2 position);
    /// What the anchored position is measured from, in the parent's space.
    [[nodiscard]] Vector2 anchorPoint() const { return m_AnchorPoint; }

    /// Sets both anchors, and the size delta of a stretched axis to 0.
    void SetAnchor(Anchor anchor);
    /// Gives it that size, whatever its anchors.
    void SetSize(Vector2 size) { setSizeDelta(m_SizeDelta + size - m_Rect.size()); }

    /// The lower left corner from the lower left anchor, and the upper right likewise. Setting one keeps the other.
    [[nodiscard]] Vector2 offsetMin() const { return anchoredPosition() - m_SizeDelta * m_Pivot; }
    void setOffsetMin(Vector2 offset) { SetOffsets(offset, offsetMax()); }
    [[nodiscard]] Vector2 offsetMax() const { return offsetMin() + m_SizeDelta; }
    void setOffsetMax(Vector2 offset) { SetOffsets(offsetMin(), offset); }

    /// In the node's own space, where the pivot is the origin.
    [[nodiscard]] const Rect& rect() const { return m_Rect; }
    /// Lower left, upper left, upper right, lower right.
    [[nodiscard]] std::array<Vector3, 4> worldCorners() const;
    /// The upright rectangle around those corners.
    [[nodiscard]] Rect worldRect() const;

    /// Where a ray meets the rectangle's plane, in the node's own space. Nothing when the plane is seen edge-on or is
    /// scaled to nothing.
    [[nodiscard]] std::optional<Vector2> Intersect(const Ray& ray) const;
    /// The same for a screen point seen through `camera`. Without a camera the point is taken as a world point.
    [[nodiscard]] std::optional<Vector2> ScreenPointToLocal(Vector2 screenPoint, const Camera* camera) const;
    [[nodiscard]] bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;

    /// For the canvas.
    CanvasParts& parts() { return m_Parts; }

private:
    void SetOffsets(Vector2 min, Vector2 max);
    void StoreAnchor(Anchor anchor);
    /// Fits it, and then its children, to the parent's rectangle. Keep::Local keeps the anchored position.
    void Layout(Keep keep = Keep::Local);

    Vector2 m_AnchorMin{0.5f};
    Vector2 m_AnchorMax{0.5f};
    Vector2 m_Pivot{0.5f};
    Vector2 m_SizeDelta{100};
    Vector2 m_AnchorPoint{0};
    Rect m_Rect{-50, -50, 100, 100};
    /// The rectangle that the children were last fitted to.
    std::optional<Rect> m_ChildrensFrame;
    CanvasParts m_Parts;
};

/// A behaviour that needs a rectangle, and adds one to a node without.
class CanvasBehaviour : public Behaviour {
public:
    void OnFieldsLoaded() override { rectTransform(); }

    RectTransform& rectTransform() const {
        if (!m_RectTransform) m_RectTransform = RectTransform::Of(node());
        return *m_RectTransform;
    }

private:
    mutable Ref<RectTransform> m_RectTransform;
};

/// A behaviour that is one of its node's CanvasParts while it is enabled.
template <class Part, Part* CanvasParts::*kSlot>
class CanvasPart : public CanvasBehaviour {
public:
    void OnEnable() final { rectTransform().parts().*kSlot = static_cast<Part*>(this); }
    void OnDisable() final {
        RectTransform* rect = RectTransform::Find(node());
        if (rect && rect->parts().*kSlot == this) rect->parts().*kSlot = nullptr;
    }
};

}  // namespace Platform
