/*
 * Stacks panels by hiding every earlier entry when one is opened and showing the uncovered entry
 * when the top one is closed. Hiding only clears the visible flag, so a covered panel stays open.
 * The root panel is a separate reference that Open and CloseTopPanel do not use.
 */
#include "framework/ui/page/panel_chain.h"

#include "framework/ui/manager/ui_mgr.h"

namespace Torvik {

void PanelChain::Open(EnumValue uiID, Ref<AbstractPanel> masterPanel, const Args& args) {
    for (OpenAction& entry : m_Stack) entry.Hide();
    OpenAction& entry = m_Stack.emplace_back(uiID.value(), masterPanel);
    entry.SetParam(args);
    entry.Show();
}

void PanelChain::CloseTopPanel() {
    if (m_Stack.empty()) return;
    // The entry leaves the stack before its panel closes, so anything that runs during the close
    // already sees the chain without it.
    const OpenAction top = std::move(m_Stack.back());
    m_Stack.pop_back();
    top.Close();
    if (!m_Stack.empty()) m_Stack.back().Show();
}

void PanelChain::CloseRootPanel() {
    if (m_RootPanel) UIMgr::S().ClosePanel(m_RootPanel);
}

void PanelChain::OpenAction::Show() {
    // Only an entry without a panel opens one with the stored arguments. Later calls just make it
    // visible again and send no arguments.
    if (!m_Panel) {
        UIMgr& manager = UIMgr::S();
        m_MasterPanel ? manager.OpenDependPanel(m_MasterPanel->panelID(), m_UIID, {}, m_Args)
                      : manager.OpenPanel(m_UIID, m_Args);
        // An open callback would come a frame later, too late for an entry that is hidden or closed in this one.
        OnPanelOpen(manager.FindPanel(m_UIID));
    }
    if (m_Panel) m_Panel->setCustomVisibleFlag(true);
}

void PanelChain::OpenAction::Hide() {
    if (m_Panel) m_Panel->setCustomVisibleFlag(false);
}

void PanelChain::OpenAction::Close() const {
    if (!m_Panel) return;
    m_MasterPanel ? UIMgr::S().CloseDependPanel(m_MasterPanel->panelID(), m_UIID) : UIMgr::S().ClosePanel(m_Panel);
}

}  // namespace Torvik
