/*
 * Lifts nodes above a mask panel through canvases with their own sorting order. OnStart records
 * each node's state and then opens the mask; the mask reports its order to OnSortingOrderUpdate,
 * which puts the nodes one above it. A repeating timer sets that order again until the step is
 * over, and OnFinish puts the nodes back from the records.
 */
#include "framework/guide/commands/highlight_command.h"

#include "framework/guide/panels/highlight_mask_panel.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Torvik {
namespace {

/// A re-sort of a node's own panel takes it down again, and nothing tells of that.
constexpr double kRaiseInterval = 0.1;

}  // namespace

void HighlightCommand::OnStart() {
    for (const FinderPtr& finder : m_Finders) {
        const Ref<Node> node = finder->FindNode(false);
        // One node that is missing or has no RectTransform means no mask at all. Nodes held before
        // it stay in m_Raised for OnFinish to put back.
        if (!node || !RectTransform::Find(*node)) return;
        Hold(*node);
    }
    const HighlightMaskPanel::Listener listener(this, &HighlightCommand::OnSortingOrderUpdate);
    UIMgr::S().OpenTopPanel(EngineUI::HighlightMaskPanel, {}, {listener});
}

void HighlightCommand::Hold(Node& node) {
    RaisedNode& raised = m_Raised.emplace_back();
    raised.canvas = node.Get<Canvas>();
    if (raised.canvas) {
        raised.preSortingOrder = raised.canvas->sortingOrder();
    } else {
        raised.canvas = node.Add<Canvas>();
        raised.canvas->setOverrideSorting(true);
    }

    // A raycaster that is already there is not recorded, so OnFinish destroys only one that was
    // added here.
    if (node.Get<GraphicRaycaster>()) return;
    raised.addedRaycaster = node.Add<GraphicRaycaster>();
    // The new raycaster must be off while its panel takes no input.
    if (const Ref<AbstractPanel> panel = node.GetInParents<AbstractPanel>()) {
        UIMgr::S().SetPanelStateDirtyByPanelId(panel->GetParentPanelID());
    }
}

void HighlightCommand::OnSortingOrderUpdate(int panelOrder) {
    // After OnFinish the list is empty, so a late report cannot start a new timer.
    if (m_Raised.empty()) return;
    // Only the first report of a run starts the timer; later ones just change the order it
    // applies.
    if (!m_PanelOrder)
        HoldTimer(Timer::S().Post2Scale({this, [this](int) { Raise(); }}, kRaiseInterval, Timer::kForever));
    m_PanelOrder = panelOrder;
    Raise();
}

void HighlightCommand::Raise() const {
    for (const RaisedNode& raised : m_Raised) {
        // A canvas can be gone before the step ends.
        if (!raised.canvas) continue;
        raised.canvas->setOverrideSorting(true);
        // With the mask at 500, the nodes go to 501.
        raised.canvas->setSortingOrder(m_PanelOrder.value() + 1);
    }
}

void HighlightCommand::OnFinish(bool forceClean) {
    if (m_NeedClose || forceClean) UIMgr::S().ClosePanelAsUIID(EngineUI::HighlightMaskPanel);
    m_PanelOrder.reset();
    // The exchange empties the member first, so the next run starts with no old records.
    for (const auto& [canvas, preSortingOrder, addedRaycaster] : std::exchange(m_Raised, {})) {
        if (addedRaycaster) addedRaycaster->Destroy();
        if (canvas) preSortingOrder ? canvas->setSortingOrder(*preSortingOrder) : canvas->Destroy();
    }
}

void HighlightUICommand::SetParam(const Args& param) {
    // Reading param[0] unchecked relies on requiredParamCount being 1.
    m_Finders = {GuideParam::AsFinder(param[0])};
    if (param.size() > 1) m_NeedClose = GuideParam::AsFlag(param[1]);
}

}  // namespace Torvik
