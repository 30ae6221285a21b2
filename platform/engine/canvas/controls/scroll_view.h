#pragma once

#include "platform/base/core/signals.h"
#include "platform/engine/canvas/controls/pointer_handlers.h"
#include "platform/engine/canvas/rect_transform.h"

namespace Platform {

/// Lets the pointer drag its "content" about inside its "viewport", by default its own rectangle. It needs a graphic to
/// be pressed on, and a Mask if it is to clip. Further fields: "horizontal", "vertical", "elastic" (the content can be
/// pulled past its ends and springs back), "inertia" and "decelerationRate" (the share of its speed left after a
/// second).
class ScrollView : public CanvasBehaviour,
                   public PointerDownHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    /// With the normalized position, late in each frame in which the content has moved.
    Signal<Vector2> onValueChanged;

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    [[nodiscard]] Ref<RectTransform> content() const { return m_Content; }
    void setContent(Ref<RectTransform> content) { m_Content = content; }
    [[nodiscard]] RectTransform& viewport() const { return m_Viewport ? *m_Viewport : rectTransform(); }
    void setViewport(Ref<RectTransform> viewport) { m_Viewport = viewport; }
    [[nodiscard]] bool horizontal() const { return m_Horizontal; }
    void setHorizontal(bool scrolls) { m_Horizontal = scrolls; }
    [[nodiscard]] bool vertical() const { return m_Vertical; }
    void setVertical(bool scrolls) { m_Vertical = scrolls; }

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right. Content that fits the view is at its
    /// upper left, (0, 1). Setting it stops the content's glide.
    [[nodiscard]] Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 position);
    [[nodiscard]] float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
    [[nodiscard]] float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

    /// In canvas units a second.
    [[nodiscard]] Vector2 velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = Vector2(0); }

private:
    /// The anchored positions that the content has at the normalized positions 0 and 1.
    struct Range {
        Vector2 atZero;
        Vector2 atOne;

        [[nodiscard]] Vector2 Clamp(Vector2 position) const { return glm::clamp(position, atOne, atZero); }
    };

    [[nodiscard]] Range range() const;
    [[nodiscard]] std::optional<Vector2> ToViewport(Vector2 screenPoint) const;
    void SetNormalized(int axis, float position);
    /// Along the axes that scroll.
    void MoveContent(Vector2 position);
    void Glide(float seconds);

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    bool m_Elastic = true;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;

    bool m_Dragging = false;
    /// The content's position less the pointer's, when the drag began.
    Vector2 m_Grip{0};
    Vector2 m_Velocity{0};
    Vector2 m_LastPosition{0};
};

}  // namespace Platform
