#pragma once

#include "framework/ui/list/list_layout.h"
#include "platform/engine/canvas/controls/scroll_view.h"
#include "platform/engine/tween/tween.h"

namespace Torvik {

/// Glides a scroll view to evenly spaced stops, the first at the normalized position 0 and the last at 1. With fewer
/// than two stops it does nothing.
class ScrollSnapper {
public:
    void SetStops(Ref<ScrollView> view, Layout layout, int count);

    /// From one stop to the next; 0 when it does not snap.
    [[nodiscard]] float step() const { return m_Gaps > 0 ? 1 / static_cast<float>(m_Gaps) : 0; }

    /// To the stop nearest to that normalized position.
    void MoveTo(float position);
    /// To the stop nearest to the present position plus `offset`.
    void MoveBy(float offset);
    void Stop() { m_AdjustTween.Kill(); }

private:
    Ref<ScrollView> m_View;
    Layout m_Layout = Layout::Vertical;
    int m_Gaps = 0;
    Tween m_AdjustTween;
};

}  // namespace Torvik
