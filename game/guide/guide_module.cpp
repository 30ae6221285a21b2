/*
 * Connects the game's guide types to the guide engine and sets it running. StartGuide checks the
 * configuration switch, registers triggers and commands under text names, adds the enums by name,
 * and then starts the tracking.
 */
#include "game/guide/guide_module.h"

#include "framework/core/config/app_config.h"
#include "framework/guide/commands/panel_commands.h"
#include "framework/guide/guide_mgr.h"
#include "framework/guide/triggers/ui_triggers.h"
#include "framework/sdk/sdk_event_id.h"
#include "framework/sdk/sdk_ui.h"
#include "game/guide/commands/event_commands.h"
#include "game/guide/commands/node_commands.h"
#include "game/guide/commands/simple_commands.h"
#include "game/guide/commands/words_commands.h"
#include "game/guide/triggers.h"
#include "game/ui_id.h"

namespace Meridel::Game {
namespace {

// The engine gets each trigger under the string, not the C++ name, so renaming a class leaves its
// string valid, while changing a string changes the name that the engine knows.
void InitCustomTrigger(GuideMgr& guides) {
    guides.RegisterGuideTrigger<UINodeInvisibleTrigger>("UINodeInvisibleTrigger");
    // This one and TaskCompleteTrigger derive from NeverReadyTrigger: their names are known to the
    // engine, but they do not become ready.
    guides.RegisterGuideTrigger<ExpMaxTrigger>("ExpMaxTrigger");
    guides.RegisterGuideTrigger<TaskCompleteTrigger>("TaskCompleteTrigger");
    guides.RegisterGuideTrigger<GuidePropertyCompleteTrigger>("GuidePropertyCompleteTrigger");
    guides.RegisterGuideTrigger<UICloseTrigger>("UICloseTrigger");
    guides.RegisterGuideTrigger<LevelBeginTrigger>("LevelBeginTrigger");
    guides.RegisterGuideTrigger<EnterSceneTrigger>("EnterSceneTrigger");
    guides.RegisterGuideTrigger<BoosterTrigger>("BoosterTrigger");
}

void InitCustomCommand(GuideMgr& guides) {
    guides.RegisterGuideCommand<ScreenTouchCommand>("ScreenTouchCommand");
    guides.RegisterGuideCommand<WaitCommand>("WaitCommand");
    guides.RegisterGuideCommand<HighlightUIsCommand>("HighlightUIsCommand");
    guides.RegisterGuideCommand<ButtonDragCommand>("ButtonDragCommand");
    guides.RegisterGuideCommand<CharaWordsCommand>("CharaWordsCommand");
    guides.RegisterGuideCommand<FloatWordsCommand>("FloatWordsCommand");
    guides.RegisterGuideCommand<OpenTopPanelCommand>("OpenTopPanelCommand");
    guides.RegisterGuideCommand<MyGuideWordsCommand>("MyGuideWordsCommand");
    // An alias of the framework's ButtonHackCommand, so this name runs that command unchanged.
    guides.RegisterGuideCommand<MyButtonHackCommand>("MyButtonHackCommand");
    guides.RegisterGuideCommand<MyButtonClickHackCommand>("MyButtonClickHackCommand");
    // An alias of AbstractGuideCommand itself, so the name is registered without any behaviour of
    // its own.
    guides.RegisterGuideCommand<FinishGuideStageCommand>("FinishGuideStageCommand");
    guides.RegisterGuideCommand<GuideBoosterCommand>("GuideBoosterCommand");
    guides.RegisterGuideCommand<FinishStepCommand>("FinishStepCommand");
}

// The enums go in under dotted, qualified names, which are plain text too: UIID is
// "Meridel.Game.UIID" here and Meridel::Game::UIID in the code.
void InitCustomNames(GuideNames& names) {
    names.AddEnum<SDKEventID>("Torvik.SDKEventID");
    names.AddEnum<SDKUI>("Torvik.SDKUI");
    names.AddEnum<EventID>("Meridel.Game.EventID");
    names.AddEnum<UIID>("Meridel.Game.UIID");
}

}  // namespace

void GuideModule::StartGuide() {
    // Leaves before the engine is touched, so with the switch off nothing is registered either.
    if (!AppConfig::S().isGuideActive()) return;
    GuideMgr& guides = GuideMgr::S();
    InitCustomTrigger(guides);
    InitCustomCommand(guides);
    InitCustomNames(GuideNames::S());
    // Comes last, so that the triggers, commands and names are in place when tracking begins.
    guides.StartGuideTrack();
}

}  // namespace Meridel::Game
