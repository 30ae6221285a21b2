/*
 * Corrects where a scroll view comes to rest: one behaviour snaps it to a stop after a drag, the
 * other pulls it back inside its ends on every update. Both look for the scroll view on their own
 * node if none is set.
 */
#include "framework/ui/list/scroll_helpers.h"

namespace Torvik {
namespace {

/// What a pixel of drag adds to the normalized position.
constexpr Vector2 kFlingPerPixel{0.002f, 0.001f};

}  // namespace

void ScrollRectAutoAdjustPosition::Describe(Fields& fields) {
    fields("m_Layout", m_Layout)("m_ScrollRect", m_ScrollRect)("m_Count", m_Count);
}

void ScrollRectAutoAdjustPosition::EnableAutoAdjust(int count) {
    if (!m_ScrollRect) m_ScrollRect = node().Get<ScrollView>();
    m_Count = count;
    m_Snapper.SetStops(m_ScrollRect, m_Layout, count);
}

void ScrollRectAutoAdjustPosition::OnBeginDrag(const PointerEvent& event) {
    m_Snapper.Stop();
    m_BeginPosition = event.position;
}

void ScrollRectAutoAdjustPosition::OnEndDrag(const PointerEvent& event) {
    // Dragging 200 pixels to the left in a horizontal layout adds 200 * 0.002 = 0.4 to the
    // normalized position.
    const Vector2 fling = (m_BeginPosition - event.position) * kFlingPerPixel;
    m_Snapper.MoveBy(fling[AxisOf(m_Layout)]);
}

void ScrollRectProtect::Awake() {
    if (!m_Rect) m_Rect = node().Get<ScrollView>();
}

void ScrollRectProtect::Update() {
    if (!m_Rect) return;
    const Vector2 position = m_Rect->normalizedPosition();
    const Vector2 inside = glm::clamp(position, 0.f, 1.f);
    // Written only when outside, so a view within its ends is left untouched.
    if (inside != position) m_Rect->setNormalizedPosition(inside);
}

}  // namespace Torvik
