/*
 * Plays the guided first purchases on a save rich in coins, over three launches: a tap other than
 * the taught one has no effect, a restart takes the lesson up at a later step, and a finished
 * guide does not start again. SetUp writes the guide table and the save before the game is
 * launched, and BootWithGuide waits for the guide first and for the mine after it. The second test
 * boots without that wait and asks for the guide by hand.
 */
#include "tests/support/fixtures/tutorial.h"

#include "framework/guide/guide_mgr.h"
#include "framework/ui/manager/engine_ui.h"
#include "game/boot/game_mgr.h"
#include "game/guide/guide_module.h"
#include "tests/support/fixtures/game_test.h"
#include "tests/support/service_journal.h"

namespace Testing {
namespace {

using namespace Meridel::Game;

class TutorialTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WriteTutorial();
        WriteSave({.coins = "100000", .pits = 1});
    }

    void BootWithGuide() {
        Launch();
        ASSERT_TRUE(RunUntil(&TryStartGuide));
        WaitForMine();
        RunFrames(2);
    }
};

TEST_F(TutorialTest, LetsOnlyTheTaughtTapThroughAndResumesAtItsKeyFrame) {
    BootWithGuide();
    ASSERT_TRUE(IsOpen(EngineUI::HighlightMaskPanel) && IsOpen(EngineUI::GuideHandPanel));
    // The miner can be paid for, so the level that stays at 1 below is the guide's doing and not a
    // lack of coins.
    ASSERT_TRUE(CanBuy(UpgradeType::AddMiner));
    TapUpgrade(UpgradeType::AddMiner);
    Tap(Widget(UIID::GamingPanel, "Settings"));
    EXPECT_FALSE(IsOpen(UIID::SettingPanel));
    EXPECT_EQ(progress().minerLevel, 1);

    TapUpgrade(UpgradeType::AddTrain);
    EXPECT_EQ(progress().lstTrains.size(), 2u);
    TapScene();
    ASSERT_TRUE(m_Log.Has("#GuideStep Start:13"));
    EXPECT_THAT(Json(RecordedCalls("thinkingdata", "Track")).dump(), testing::HasSubstr("Finish_11"));

    Restart();
    // Emptied so that a start of step 11 could only come from this launch.
    m_Log.Clear();
    BootWithGuide();
    EXPECT_FALSE(m_Log.Has("#GuideStep Start:11"));
    EXPECT_EQ(TextOf(UIID::GuideWordsPanel, "Tip/Text"), "Your coins are up here. Spend them on miners!");
    TapScene();
    TapUpgrade(UpgradeType::AddMiner);
    EXPECT_EQ(progress().minerLevel, 2);
    EXPECT_FALSE(IsOpen(EngineUI::HighlightMaskPanel) || IsOpen(EngineUI::GuideHandPanel));
    TapUpgrade(UpgradeType::AddTrain);
    EXPECT_EQ(progress().lstTrains.size(), 3u);
    EXPECT_THAT(m_Log.errors(), testing::IsEmpty());

    Restart();
    m_Log.Clear();
    BootWithGuide();
    EXPECT_FALSE(m_Log.Has("#Guide Start"));
}

TEST_F(TutorialTest, NothingIsRegisteredWhileTheSwitchIsOff) {
    BootToMine();
    GameMgr::S().GetCom<GuideModule>()->StartGuide();
    RunFrames(2);
    EXPECT_FALSE(GuideMgr::Existing());
}

}  // namespace
}  // namespace Testing
