/*
 * Takes the game through its life: from the logo over the loading panel to the mine, through
 * saving and quitting, and through a change of language. The tests advance the run by seconds, by
 * frames or until a condition holds, and look at open panels, the active scene and the save file
 * in between. Colour gradients are checked separately, without a running game.
 */
#include <filesystem>

#include "framework/core/event/event_system.h"
#include "framework/i18n/td_language.h"
#include "framework/res/audio/audio_mgr.h"
#include "framework/res/audio/sound_button.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/boot/game_mgr.h"
#include "game/boot/modules/color_module.h"
#include "game/boot/modules/table_module.h"
#include "game/event_id.h"
#include "game/scenes/scene_logic_mgr.h"
#include "platform/engine/screen.h"
#include "platform/host/stand_in.h"
#include "tests/support/fixtures/game_test.h"

namespace Meridel::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using BootTest = Testing::GameTest;

TEST_F(BootTest, GoesFromTheLogoThroughTheLoadingPanelToANewMine) {
    int scenesLoaded = 0;
    // Registered before the launch, so that the count covers the whole boot; two loads are
    // expected by the time the mine is open.
    EventSystem::S().Register(EventID::OnSceneLoaded, [&] { ++scenesLoaded; });
    Launch();
    RunSeconds(0.9);
    EXPECT_TRUE(IsOpen(UIID::LogoPanel));
    EXPECT_FALSE(PlayerInfoMgr::data());

    ASSERT_TRUE(RunUntil([] { return IsOpen(UIID::LoadingPanel); }));
    EXPECT_FALSE(IsOpen(UIID::LogoPanel));
    EXPECT_FALSE(std::filesystem::exists(PlayerInfoMgr::dataFilePath())) << "Nothing is saved before the mine";
    // A request for another scene while the loading panel is up must not derail the boot, which
    // still has to end in Home.
    SceneLogicMgr::S().ChangeScene(SceneEnum::Boots);
    RunSeconds(1.3);
    EXPECT_FALSE(World::S().HasScene("Home")) << "The load is paced";

    WaitForMine();
    EXPECT_EQ(World::S().activeScene().name(), "Home");
    EXPECT_EQ(SceneLogicMgr::S().CurSceneEnum(), SceneEnum::Home);
    EXPECT_TRUE(std::filesystem::exists(PlayerInfoMgr::dataFilePath()));
    EXPECT_EQ(scenesLoaded, 2);
    EXPECT_THAT(progress().lstTrains, ElementsAre(1));
    EXPECT_GT(AudioMgr::S().GetBGID(), 0);
    EXPECT_EQ(SoundButton::defaultClickSound(), "Click");
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

TEST_F(BootTest, WaitsForThePermissionAnswerAndGoesOnAfterARefusal) {
    // The refusal arrives after 60 seconds. The waits of 2 and 58 seconds below add up to that
    // delay, so the logo has to stay until the answer is in, and the refusal must then let the
    // boot go on.
    StandIns::ApplyScript(
        R"({"host": {"permissions": {"*": "denied"}, "calls": {"RequestPermissions": {"delay": 60}}}})");
    Launch();
    ASSERT_TRUE(RunUntil([this] { return m_Log.Has("OnAllExecuteNodeEnd"); }));
    RunSeconds(2);
    EXPECT_TRUE(IsOpen(UIID::LogoPanel));
    RunSeconds(58);
    WaitForMine();
    EXPECT_EQ(m_Log.Count("InitEffectControl"), 1);
}

TEST_F(BootTest, SavesEveryMinuteAndOnLosingFocusAndOnQuitting) {
    BootToMine();
    const std::filesystem::path file = PlayerInfoMgr::dataFilePath();
    // With the file gone, its presence after a minute proves that a new save was written.
    std::filesystem::remove(file);
    RunSeconds(60);
    EXPECT_TRUE(std::filesystem::remove(file));

    progress().AddCoin(1);
    engine().SetFocused(false);
    // remove() returns true only if the file existed, so this both proves the save and clears the
    // way for the next check.
    EXPECT_TRUE(std::filesystem::remove(file));
    // Focus has to come back before it can be lost a second time; nothing has been earned since
    // the last save, so this loss must write no file.
    engine().SetFocused(true);
    engine().SetFocused(false);
    EXPECT_FALSE(std::filesystem::exists(file)) << "Nothing has changed";

    // The amount is far beyond 64 bits. The file was absent just before, so the balance loaded
    // below must come from the save made when Restart ends the running game.
    progress().AddCoin(BigInt::Pow(10, 30));
    const BigInt coins = progress().GetCoins();
    Restart();
    PlayerInfoMgr::Load();
    EXPECT_EQ(progress().GetCoins(), coins);
}

TEST_F(BootTest, LowersThePanelsOnlyOnAScreenMoreThanTwiceAsHighAsWide) {
    // At a width of 500, a height of 1000 is exactly twice the width and leaves the panels alone,
    // while 1001 lowers them by 60.
    for (const auto& [height, offset] : {std::pair(1000, 0.f), std::pair(1001, -60.f)}) {
        Restart();
        Screen::Resize(500, height);
        Launch();
        RunFrames(2);
        EXPECT_NEAR(RectTransform::Of(*UIMgr::S().uiRoot()->panelRoot()).offsetMax().y, offset, 0.01f);
    }
}

TEST_F(BootTest, SwitchesTheLanguageTable) {
    BootToMine();
    bool announced = false;
    EventSystem::S().Register(EventID::OnLanguageTableSwitchFinish, [&] { announced = true; });
    const Ref<TableModule> tables = GameMgr::S().GetCom<TableModule>();
    ASSERT_TRUE(TDLanguageTable::TryGet("One"));
    // The key "One" is found before the switch and gone after it, so the new table replaces the
    // old one and is not merged into it.
    tables->SwitchLanguage("xx");
    ASSERT_TRUE(RunUntil([&] { return announced; }));
    EXPECT_TRUE(tables->isTableLoadFinish());
    EXPECT_FALSE(TDLanguageTable::TryGet("One"));
}

TEST(ColorGradient, BlendsEvenlySpacedStops) {
    // Three stops lie at 0, 0.5 and 1. Place 0.25 is halfway between the first two, which gives
    // half of red and half of alpha; places below 0 or above 1 take the end stops, and a single
    // stop answers for any place.
    const Color stops[] = {{0, 0, 0, 0}, {1, 0, 0, 1}, {1, 1, 1, 1}};
    const std::pair<float, Color> cases[] = {
        {-1, stops[0]}, {0.25f, {0.5f, 0, 0, 0.5f}}, {0.5f, stops[1]}, {1, stops[2]}, {1.5f, stops[2]}};
    for (const auto& [place, color] : cases) EXPECT_EQ(ColorGradientHelper::CalcualteColor(stops, place), color);
    EXPECT_EQ(ColorGradientHelper::CalcualteColor({stops, 1}, 0.7f), stops[0]);
}

}  // namespace
}  // namespace Meridel::Game
