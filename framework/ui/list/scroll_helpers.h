#pragma once

#include "framework/ui/list/scroll_snapper.h"

namespace Torvik {

/// On a scroll view's node: snaps it to whole pages after a drag. A longer drag counts for more than it moved.
class ScrollRectAutoAdjustPosition final : public Behaviour, public BeginDragHandler, public EndDragHandler {
public:
    void Describe(Fields& fields) override;
    void Awake() override { EnableAutoAdjust(m_Count); }

    /// With fewer than two pages it does not snap.
    void EnableAutoAdjust(int count);
    void Move2Target(float precent) { m_Snapper.MoveTo(precent); }
    void Move2Next() { m_Snapper.MoveBy(m_Snapper.step()); }
    void Move2Pre() { m_Snapper.MoveBy(-m_Snapper.step()); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Layout m_Layout = Layout::Vertical;
    Ref<ScrollView> m_ScrollRect;
    int m_Count = 0;

    ScrollSnapper m_Snapper;
    Vector2 m_BeginPosition{0};
};

/// Keeps a scroll view, by default its own node's, from passing its ends.
class ScrollRectProtect final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("m_Rect", m_Rect); }
    void Awake() override;
    void Update() override;

private:
    Ref<ScrollView> m_Rect;
};

}  // namespace Torvik
