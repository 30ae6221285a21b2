/*
 * Collects the settings of a transition through chained setters, then opens the transition panel
 * with them. Open passes the whole description as the first argument, which is where
 * TransitionPanel::OnPanelOpen looks for it.
 */
#include "framework/ui/transition/transition_helper.h"

#include "framework/ui/manager/ui_mgr.h"

namespace Torvik {

using Builder = TransitionHelper::OpenParam;

Builder& Builder::SetPrePanel(Ref<AbstractPanel> panel) {
    m_PrePanel = panel;
    return *this;
}

Builder& Builder::SetNextPanelUIID(EnumValue uiID) {
    // If this is never set, the id stays -1 and no next panel is opened.
    m_NextPanelUIID = uiID.value();
    return *this;
}

Builder& Builder::SetNeedClosePrePanel(bool needClose) {
    m_NeedClosePrePanel = needClose;
    return *this;
}

Builder& Builder::SetOpenParam(Args args) {
    m_Args = std::move(args);
    return *this;
}

Builder& Builder::SetTransitionAction(std::shared_ptr<ITransitionAction> action) {
    m_Action = std::move(action);
    return *this;
}

void Builder::Open() const {
    UIMgr::S().OpenTopPanel(EngineUI::TransitionPanel, {}, {*this});
}

}  // namespace Torvik
