/*
 * Steps through a change of panels: prepare, cover the old panel, load and open the next, reveal
 * it, close. The look comes from the action in the open argument, or from the panel itself without
 * one, and each finish callback starts the following step. When both steps play together, the next
 * panel is loaded and opened before the covering begins.
 */
#include "framework/ui/transition/transition_panel.h"

#include "framework/ui/manager/ui_mgr.h"

namespace Torvik {

void TransitionPanel::OnPanelOpen(const Args& args) {
    const auto builder = args.empty() ? std::nullopt : args[0].TryAs<TransitionHelper::OpenParam>();
    // Without a description the defaults replace any earlier one, so OnClose falls back on the
    // panel's own action.
    m_OpenParam = builder.value_or(TransitionHelper::OpenParam());
    if (!builder) return CloseSelfPanel();

    action().setTransitionHandler(this);
    action().PrepareTransition();
}

void TransitionPanel::OnClose() {
    action().OnTransitionDestroy();
    m_NextPanelResLoader.reset();
}

void TransitionPanel::OnTransitionPrepareFinish() {
    action().transitionSameTime() ? LoadNextPanelRes() : action().TransitionIn(m_OpenParam.prePanel());
}

void TransitionPanel::OnTransitionInFinish() {
    // In same-time mode the preparation has already loaded the next panel, and loading again would
    // open it twice.
    if (!action().transitionSameTime()) LoadNextPanelRes();
    if (m_OpenParam.needClosePrePanel()) UIMgr::S().ClosePanel(m_OpenParam.prePanel());
}

void TransitionPanel::OnTransitionOutFinish() {
    if (m_NextPanel) m_NextPanel->OnTransitionFinish(true);
    CloseSelfPanel();
}

void TransitionPanel::LoadNextPanelRes() {
    m_NextPanelResLoader = ResLoader::Allocate("SwitchAnimPanel");
    if (m_OpenParam.nextPanelUIID() < 0) return OnNextPanelResLoadFinish();

    const UIData* data = UIDataTable::Get(m_OpenParam.nextPanelUIID());
    if (!data) return;
    data->PrepareDynamicResource(*m_NextPanelResLoader, m_OpenParam.args());
    m_NextPanelResLoader->Add2Load(data->fullPath());
    m_NextPanelResLoader->LoadAsync({this, &TransitionPanel::OnNextPanelResLoadFinish});
}

void TransitionPanel::OnNextPanelResLoadFinish() {
    // A negative id skips opening but still runs the reveal, with a null panel.
    if (m_OpenParam.nextPanelUIID() < 0) {
        OnNextPanelOpen(nullptr);
    } else {
        UIMgr::S().OpenPanel(m_OpenParam.nextPanelUIID(), {this, &TransitionPanel::OnNextPanelOpen},
                             m_OpenParam.args());
    }
    action().OnNextPanelReady();
}

void TransitionPanel::OnNextPanelOpen(Ref<AbstractPanel> panel) {
    m_NextPanelResLoader.reset();
    // Has to be set before TransitionOut, which may finish at once and lead to
    // OnTransitionOutFinish reading it.
    m_NextPanel = panel;
    if (action().transitionSameTime()) action().TransitionIn(m_OpenParam.prePanel());
    action().TransitionOut(panel);
}

}  // namespace Torvik
