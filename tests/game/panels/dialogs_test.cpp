/*
 * Opens the settings, logo, splash and result dialogs over a booted mine and checks what they
 * show, when they close and what they call back. The logo and the splash get a callback as an
 * argument, and m_Calls counts its runs; the result dialog is heard through the restart event
 * instead. Timing is checked a little before and after each limit, so that no check falls on the
 * very edge.
 */
#include "framework/core/time/timer.h"
#include "framework/res/audio/audio_mgr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/event_id.h"
#include "platform/engine/canvas/controls/toggle.h"
#include "platform/host/host.h"
#include "platform/host/prefs.h"
#include "tests/support/fixtures/game_test.h"

namespace Meridel::Game {
namespace {

class DialogsTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootToMine();
    }

    void OpenSettings() {
        Tap(Widget(UIID::GamingPanel, "Settings"));
        RunSeconds(0.5);
    }

    static Node& Setting(const std::string& name) { return Widget(UIID::SettingPanel, "Dialog/" + name); }

    /// Both what the switches show and what holds.
    static void ExpectSettings(bool sound, bool music, bool vibration) {
        const auto shown = [](const char* name) { return Setting(name).Get<Toggle>()->isOn(); };
        const std::tuple expected(sound, music, vibration);
        EXPECT_EQ(std::tuple(shown("Sound"), shown("Music"), shown("Vibration")), expected);
        // A vibration setting that was never saved counts as on, hence the default of 1.
        EXPECT_EQ(std::tuple(AudioMgr::S().isSoundEnable(), AudioMgr::S().isMusicEnable(),
                             Prefs::GetInt("BuzzState", 1) == 1),
                  expected);
    }

    /// The id that the next entry of the timer will get.
    static int NextTimerId() {
        // The probe posts an entry of its own to learn the current id, so each call uses one up.
        return Timer::S().Post2Really([](int) {}, 0) + 1;
    }

    int m_Calls = 0;
};

TEST_F(DialogsTest, SoundGovernsMusicAndTheChoicesOutlastARestart) {
    OpenSettings();
    EXPECT_EQ(TextOf(UIID::SettingPanel, "Dialog/Version"), "v" + Host::appVersion());
    ExpectSettings(true, true, true);
    // Turning the sound off takes the music with it, and turning the music on while both are off
    // brings the sound back.
    Tap(Setting("Sound"));
    ExpectSettings(false, false, true);
    Tap(Setting("Music"));
    ExpectSettings(true, true, true);
    Tap(Setting("Music"));
    Tap(Setting("Vibration"));
    ExpectSettings(true, false, false);

    Tap(Setting("Close"));
    RunSeconds(0.5);
    EXPECT_FALSE(IsOpen(UIID::SettingPanel) || IsOpen(EngineUI::MaskPanel));
    Restart();
    BootToMine();
    OpenSettings();
    ExpectSettings(true, false, false);
}

TEST_F(DialogsTest, TheLogoCallsBackOnRealTimeAndShowsItsTipAfterALongWait) {
    // With game time stopped, only real time can bring the callback and the tip.
    Time::setTimeScale(0);
    UIMgr::S().OpenTopPanel(UIID::LogoPanel, {}, {[this] { ++m_Calls; }});
    RunSeconds(20.5);
    EXPECT_FALSE(Widget(UIID::LogoPanel, "Tips").activeSelf());
    RunSeconds(1);
    EXPECT_TRUE(Widget(UIID::LogoPanel, "Tips").activeSelf());
    EXPECT_EQ(m_Calls, 1);
}

TEST_F(DialogsTest, NoTimerOutlivesALogoThatItsCallbackCloses) {
    UIMgr::S().OpenTopPanel(UIID::LogoPanel, {}, {[] { UIMgr::S().ClosePanelAsUIID(UIID::LogoPanel); }});
    // The entries that are posted in the frame of the closing have the ids from `first` on.
    int first = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Asked again in each frame in which the logo is open, so the value kept is from the last
        // look before it closed.
        if (IsOpen(UIID::LogoPanel)) first = NextTimerId();
        return !IsOpen(UIID::LogoPanel);
    }));
    // The second probe's own entry is left out by the - 1. If the first probe got id 40, `first`
    // is 41; with two entries posted since, the second probe gets 43, `end` is 43, and ids 41 and
    // 42 are checked.
    for (int id = first, end = NextTimerId() - 1; id < end; ++id) {
        const Timer::TimeItem* entry = Timer::TimeItem::GetTimeItemByID(id);
        EXPECT_FALSE(entry && entry->isEnable());
    }
}

TEST_F(DialogsTest, TheSplashCountsDownOrIsSkipped) {
    UIMgr::S().OpenTopPanel(UIID::SplashPanel, {}, {[this] { ++m_Calls; }});
    // Half a second in, each reading falls in the middle of its second: 3 at 0.5 s, 2 at 1.5 s and
    // 1 at 2.5 s.
    RunSeconds(0.5);
    for (const char* seconds : {"3", "2", "1"}) {
        EXPECT_EQ(TextOf(UIID::SplashPanel, "Skip/Seconds"), seconds);
        RunSeconds(1);
    }
    EXPECT_FALSE(IsOpen(UIID::SplashPanel));
    EXPECT_EQ(m_Calls, 1);

    UIMgr::S().OpenTopPanel(UIID::SplashPanel, {}, {[this] { ++m_Calls; }});
    RunFrames(2);
    Tap(Widget(UIID::SplashPanel, "Skip"));
    EXPECT_FALSE(IsOpen(UIID::SplashPanel));
    // Longer than the whole countdown, so a count that went on after the skip would call back
    // again and make three.
    RunSeconds(4);
    EXPECT_EQ(m_Calls, 2);
}

TEST_F(DialogsTest, TheResultNamesTheOutcomeAndAsksForARestart) {
    EventSystem::S().Register(EventID::OnRestartGame, [this] { ++m_Calls; });
    for (const bool won : {true, false}) {
        UIMgr::S().OpenTopPanel(UIID::GameResultPanel, {}, {won});
        RunFrames(2);
        EXPECT_EQ(TextOf(UIID::GameResultPanel, "Dialog/Ribbon/Title/Face"), won ? "You win" : "Slot full");
        EXPECT_EQ(Widget(UIID::GameResultPanel, "Dialog/Defeat").activeSelf(), !won);
        Tap(Widget(UIID::GameResultPanel, "Dialog/Retry"));
        EXPECT_FALSE(IsOpen(UIID::GameResultPanel));
    }
    // One restart for the win and one for the defeat.
    EXPECT_EQ(m_Calls, 2);
    EXPECT_THAT(m_Log.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Meridel::Game
