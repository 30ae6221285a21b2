/*
 * Shows, hides and closes a root page through the UIMgr, and numbers the canvases under it.
 * Requests arrive as view events in OnViewEvent, or through the setters, and are passed to the
 * manager with a call for a new sort. The resulting place comes back through
 * SetSiblingIndexAndSortingOrder, which renumbers the canvases and then tells the pages and
 * observers.
 */
#include "framework/ui/page/abstract_panel.h"

#include "framework/core/event/runner.h"
#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/page/sorting_order_observer.h"
#include "platform/engine/game_time.h"

namespace Torvik {

void AbstractPanel::Describe(Fields& fields) {
    AbstractPage::Describe(fields);
    fields("m_HideMask", m_HideMask)("m_CustomVisibleFlag", m_CustomVisibleFlag);
}

void AbstractPanel::Start() {
    if (!isRootPage()) return;
    m_HasStart = true;
    // It was numbered while inactive, when its pages and observers could not hear of it.
    SetSortingOrderDirty();
}

void AbstractPanel::OnValidate() {
    if (m_HasStart) ReportVisibility();
}

void AbstractPanel::BeforDestroy() {
    const Ref<UIMgr> manager = UIMgr::Existing();
    if (manager && isRootPage()) manager->OnPanelForceDestroy(*this);
}

void AbstractPanel::OnViewEvent(ViewEvent e, const Args&) {
    // A panel nested as a page in another one hears the same events. Only the root acts, or a
    // single Action_ClosePanel would be handled twice.
    if (!isRootPage()) return;
    if (e == ViewEvent::Action_ShowPanel) setCustomVisibleFlag(true);
    if (e == ViewEvent::Action_HidePanel) setCustomVisibleFlag(false);
    if (e == ViewEvent::Action_ClosePanel) UIMgr::S().ClosePanel(this);
}

void AbstractPanel::setHideMask(PanelHideMask mask) {
    if (std::exchange(m_HideMask, mask) != mask && isRootPage()) UIMgr::S().SetPanelSortingOrderDirty();
}

void AbstractPanel::setCustomVisibleFlag(bool visible) {
    if (std::exchange(m_CustomVisibleFlag, visible) != visible) ReportVisibility();
}

void AbstractPanel::ReportVisibility() {
    if (!isRootPage()) return;
    UIMgr::S().SetPanelVisible(*this, m_CustomVisibleFlag);
    UIMgr::S().SetPanelSortingOrderDirty();
}

void AbstractPanel::OnPanelOpen(bool, const Args& args) {
    m_LastOpenFrame = Time::frameCount();
    // Pages that are already open ignore this, so opening the panel again only brings them the new
    // arguments.
    SendViewEvent(ViewEvent::OnPanelOpen);
    // A hook may have closed and destroyed the panel during its own opening; the arguments are
    // then not delivered.
    if (!isAlive()) return;
    ERunner::Run([&] { OnPanelOpen(args); });
    SendViewEvent(ViewEvent::OnParamUpdate);
}

void AbstractPanel::SetSortingOrderDirty() {
    m_IsOrderDirty = true;
    UIMgr::S().SetPanelSortingOrderDirty();
}

void AbstractPanel::SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder) {
    // The dirty flag forces a renumbering when the order is the same but the canvases may differ.
    // Without it, an unchanged order skips the sibling index as well.
    if (!m_IsOrderDirty && sortingOrder == m_SortingOrder) return;
    m_SortingOrder = sortingOrder;
    node().SetSiblingIndex(siblingIndex);
    UpdateCanvasSortingOrder();
}

void AbstractPanel::UpdateCanvasSortingOrder() {
    m_MaxSortingOrder = m_SortingOrder;
    // Canvases are numbered in the order the search returns them. With a sorting order of 100,
    // three canvases get 100, 100 + CANVAS_OFFSET and 100 + 2 * CANVAS_OFFSET, and the maximum
    // ends at 100 + 3 * CANVAS_OFFSET. With no canvas it stays at 100.
    for (const Ref<Canvas>& canvas : node().GetAllInChildren<Canvas>(Search::IncludeInactive)) {
        canvas->setOverrideSorting(true);
        canvas->setSortingOrder(m_MaxSortingOrder);
        m_MaxSortingOrder += UIMgr::CANVAS_OFFSET;
    }
    SendViewEvent(ViewEvent::OnSortingLayerUpdate);
    // Observers come after the loop above because they read the new order of their target canvas.
    for (const auto& observer : node().GetAllInChildren<SortingOrderObserver>()) {
        if (observer) observer->OnSortingOrderUpdate();
    }
    m_IsOrderDirty = false;
}

}  // namespace Torvik
