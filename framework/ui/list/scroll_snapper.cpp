/*
 * Picks the nearest of evenly spaced stops and tweens the scroll view there, ending any earlier
 * glide first. Offsets are added to the present position and take the same path.
 */
#include "framework/ui/list/scroll_snapper.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/tween/tween_extend.h"

namespace Torvik {
namespace {

constexpr float kSnapSeconds = 0.25f;

}  // namespace

void ScrollSnapper::SetStops(Ref<ScrollView> view, Layout layout, int count) {
    m_View = view;
    m_Layout = layout;
    m_Gaps = std::max(count, 1) - 1;
}

void ScrollSnapper::MoveTo(float position) {
    if (!m_View || m_Gaps == 0) return;
    // Five stops make 4 gaps: 0.6 becomes 2.4, rounds to 2 and lands at 0.5.
    const float stop = std::nearbyint(std::clamp(position, 0.f, 1.f) * static_cast<float>(m_Gaps));
    const auto scroll = m_Layout == Layout::Vertical ? TweenExtend::DoScrollVertical : TweenExtend::DoScrollHorizontal;
    Stop();
    m_AdjustTween = scroll(*m_View, step() * stop, kSnapSeconds);
}

void ScrollSnapper::MoveBy(float offset) {
    if (m_View) MoveTo(m_View->normalizedPosition()[AxisOf(m_Layout)] + offset);
}

}  // namespace Torvik
