/*
 * Runs guide steps that work with the rest of the game through events and panels. SetParam keeps
 * what the step was given, OnStart sends the request or opens the panel, and the event handlers
 * end the step through FinishStep. UpgradeWeaponCommand listens for nothing and does not end its
 * step itself.
 */
#include "game/guide/commands/event_commands.h"

#include "framework/ui/manager/ui_mgr.h"
#include "game/event_id.h"
#include "game/ui_id.h"

namespace Meridel::Game {

void GuideBoosterCommand::SetParam(const Args& param) {
    m_NeedClose = GuideParam::AsFlag(param[0]);
    if (param.size() > 1) m_Offset = GuideParam::AsOffset(param[1]);
}

void GuideBoosterCommand::OnStart() {
    // Subscribed before the request is sent, so that an answer given from within that Send is
    // still heard.
    Listen(EventID::OnSuggestedBooster, {this, &GuideBoosterCommand::OnSuggestedBooster});
    EventSystem::S().Send(EventID::DoGuideBooster);
    FinishStepOn(EventID::OnClickBoosterSuccess);
    Listen(EventID::OnLevelEnd, {this, &GuideBoosterCommand::OnLevelEnd});
    Listen(EventID::OnClearSuccess, {this, &GuideBoosterCommand::OnClearSuccess});
    Listen(EventID::OnGuideLevelEnd, {this, &GuideBoosterCommand::OnLevelEnd});
}

void GuideBoosterCommand::OnFinish(bool forceClean) {
    if (m_NeedClose || forceClean) UIMgr::S().ClosePanelAsUIID(UIID::SimpleGuideHandPanel);
}

void GuideBoosterCommand::OnSuggestedBooster(int, const Args& args) {
    // The true marks the point as one of the scene. The offset is passed even when it is zero,
    // because the panel rejects fewer than three arguments.
    if (!args.empty()) UIMgr::S().OpenPanel(UIID::SimpleGuideHandPanel, Args{true, args[0], m_Offset});
}

void GuideBoosterCommand::OnLevelEnd() {
    // With m_NeedClose false, OnFinish alone would leave the hand open after the level.
    UIMgr::S().ClosePanelAsUIID(UIID::SimpleGuideHandPanel);
    FinishStep();
}

void GuideBoosterCommand::OnClearSuccess(int, const Args& args) {
    if (!args.empty()) FinishStep();
}

void UpgradeWeaponCommand::OnStart() {
    UIMgr::S().OpenTopPanel(UIID::MyGuideUpgradeButtonPanel, {}, m_Params);
}

void UpgradeWeaponCommand::OnFinish(bool) {
    UIMgr::S().ClosePanelAsUIID(UIID::MyGuideUpgradeButtonPanel);
}

void ShowGuideLineCommand::OnStart() {
    EventSystem::S().Send(EventID::ShowGuideLine, true, m_Params);
    Listen(EventID::AddWord, {this, &ShowGuideLineCommand::OnAddWord});
}

void ShowGuideLineCommand::OnAddWord(int, const Args& args) {
    if (args.empty() || args[0].ToText() != m_Params) return;
    EventSystem::S().Send(EventID::ShowGuideLine, false);
    FinishStep();
}

}  // namespace Meridel::Game
