#pragma once

#include "framework/ui/manager/engine_ui.h"
#include "framework/ui/page/abstract_page.h"

namespace Torvik {

/// The root page of a panel, which the UIMgr stacks. A new one hears OnUIInit, OnBecomeVisible, OnOpen, OnPanelOpen and
/// OnParamUpdate in that order; opened again while it is open, only the last two. Once shown it is never deactivated:
/// a hidden or cached panel is parked off the screen, and its Update goes on.
class AbstractPanel : public AbstractPage {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    /// For a tool that has written the fields of a running panel.
    void OnValidate();

    /// A value above 0 fixes the panel's place in the stack, whatever band it is opened on.
    [[nodiscard]] virtual int sortIndex() const { return -1; }
    virtual void OnBecomeHide() {}
    virtual void OnBecomeVisible() {}
    virtual BackKeyCodeResult OnBackKeyDown() { return BackKeyCodeResult::NONE; }
    /// The transition that opened it has played out.
    virtual void OnTransitionFinish(bool /*mode*/) {}

    /// What it does to the panels below.
    [[nodiscard]] PanelHideMask hideMask() const { return m_HideMask; }
    void setHideMask(PanelHideMask mask);
    /// Off hides it, but leaves it open and in its place.
    [[nodiscard]] bool customVisibleFlag() const { return m_CustomVisibleFlag; }
    void setCustomVisibleFlag(bool visible);
    /// The frame in which it was last given arguments, or -1.
    [[nodiscard]] int lastOpenFrame() const { return m_LastOpenFrame; }

    // For the UIMgr

    void OnPanelOpen(bool firstOpen, const Args& args);
    void OnPanelClose(bool /*destroy*/) { SendViewEvent(ViewEvent::OnPanelClose); }

    /// The first sorting order above its canvases.
    [[nodiscard]] int maxSortingOrder() const { return m_MaxSortingOrder; }
    void setMaxSortingOrder(int order) { m_MaxSortingOrder = order; }
    [[nodiscard]] bool isOrderDirty() const { return m_IsOrderDirty; }
    /// Has the next re-sort number its canvases again.
    void SetSortingOrderDirty();
    void SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder);
    void UpdateCanvasSortingOrder();

protected:
    /// Every time it is opened, and when another master takes it over.
    virtual void OnPanelOpen(const Args& /*args*/) {}

    /// That of its first canvas, or -1 before it is first sorted.
    [[nodiscard]] int sortingOrder() const { return m_SortingOrder; }

    void BeforDestroy() override;
    void OnViewEvent(ViewEvent e, const Args& args) override;

private:
    void ReportVisibility();

    PanelHideMask m_HideMask = PanelHideMask::None;
    bool m_CustomVisibleFlag = true;
    int m_SortingOrder = -1;
    bool m_HasStart = false;
    int m_MaxSortingOrder = -1;
    bool m_IsOrderDirty = false;
    int m_LastOpenFrame = -1;
};

}  // namespace Torvik
