/*
 * Supplies a small tutorial and a way to start it. WriteTutorial writes the guide, its steps and
 * their texts as three tables that stand in for the package's, so it has to run before the game
 * reads them. TryStartGuide returns false until both the game and its guide module exist, so a
 * caller can keep trying.
 */
#include "tests/support/tutorial.h"

#include "framework/core/config/app_config.h"
#include "game/boot/game_mgr.h"
#include "game/guide/guide_module.h"
#include "platform/base/values/json_fields.h"
#include "tests/support/guide_test.h"
#include "tests/support/table_files.h"

namespace Testing {

using namespace Meridel::Game;

void WriteTutorial() {
    // The commands and triggers below pick from this list by position, counted from zero: #0 is
    // AddTrain, #1 AddMiner, #2 Balance and #3 LoadingPanel. Reordering it would redirect every
    // step.
    constexpr std::string_view kFinders =
        "UINodeFinder:GamingPanel,AddTrain;UINodeFinder:GamingPanel,AddMiner;UINodeFinder:GamingPanel,Balance;"
        "UINodeFinder:LoadingPanel";
    // Holds a step back until the AddTrain button shows and the loading panel is gone.
    const std::string inTheMine = "UINodeVisibleTrigger:#0;UINodeInvisibleTrigger:#3";
    // The number after the triggers is the step that comes before, so the chain runs 0, 11, 12,
    // 13.
    const std::vector<StepRow> steps = {
        {11,
         "HighlightUICommand:#0;MyGuideWordsCommand:true,Tip_Car,#0,0|360;GuideHandCommand:#0,true,60|-10;"
         "ButtonHackCommand:#0",
         inTheMine, 0, true},
        {12,
         "HighlightUIsCommand:#2,#1;CharaWordsCommand:true,Tip_Coins,#2,0|-420,#2,#1;EventPauseCommand;"
         "ScreenTouchCommand",
         inTheMine, 11},
        {13, "HighlightUICommand:#1;GuideHandCommand:#1;MyButtonHackCommand:#1", inTheMine, 12},
    };
    WriteTable("guide", GuideTable({{1, "EnterSceneTrigger:Home"}}, kFinders));
    WriteTable("guide_step", StepTable(steps, kFinders));
    WriteTable("language", TextTable("Tip_Car\tBuy a second car to haul more ore!\n"
                                     "Tip_Coins\tYour coins are up here. Spend them on miners!\n"));
}

bool TryStartGuide() {
    const Ref<GameMgr> game = World::S().Find<GameMgr>();
    const Ref<GuideModule> module = game ? game->GetCom<GuideModule>() : nullptr;
    if (!module) return false;
    // The switch goes on before the module is started, so that StartGuide finds it set.
    FromJsonText(R"({"m_IsGuideActive": true})", AppConfig::S());
    module->StartGuide();
    return true;
}

}  // namespace Testing
