/*
 * Commands that show panels or block their input. The hand and the pause last until OnFinish takes
 * them back, while OpenPanelCommand does its work at the start and ends the step in the same call.
 */
#include "framework/guide/commands/panel_commands.h"

#include "framework/guide/script/guide_names.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Torvik {

void GuideHandCommand::SetParam(const Args& param) {
    NodeCommand::SetParam(param);
    if (param.size() > 1) m_NeedClose = GuideParam::AsFlag(param[1]);
    if (param.size() > 2) m_Offset = GuideParam::AsOffset(param[2]);
}

void GuideHandCommand::OnStart() {
    const Ref<Node> node = FindTarget();
    if (!node || !RectTransform::Find(*node)) return;
    // Listens before the hand opens, so no click on it can be missed.
    FinishStepOn(EngineEventID::OnWorldHandBeClick);
    UIMgr::S().OpenTopPanel(EngineUI::GuideHandPanel, {}, {node, m_Offset});
}

void GuideHandCommand::OnFinish(bool forceClean) {
    // A forced clean-up closes the hand even if it was meant to stay for the next step.
    if (m_NeedClose || forceClean) UIMgr::S().ClosePanelAsUIID(EngineUI::GuideHandPanel);
}

void OpenPanelCommand::SetParam(const Args& param) {
    m_UIID = GuideNames::S().ResolveEnum(param[0], param[1]);
}

void OpenPanelCommand::OnStart() {
    // A negative id opens nothing, but the step still ends, so the guide is not held up.
    if (m_UIID >= 0) UIMgr::S().OpenPanel(m_UIID, m_Layer, {}, {});
    FinishStep();
}

void EventPauseCommand::OnStart() {
    UIMgr::S().setTopPanelHideMask(PanelHideMask::UnInteractive);
}

void EventPauseCommand::OnFinish(bool) {
    UIMgr::S().setTopPanelHideMask(PanelHideMask::None);
}

}  // namespace Torvik
