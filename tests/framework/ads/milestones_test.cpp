/*
 * Checks the reports that follow from ad revenue, watched videos and levels: daily eCPM levels,
 * first-day events and the revenue of the first week. Some tests send events straight to the
 * managers without showing an ad, others play scripted ads across restarts. Both managers compare
 * the clock with dates in the saved preferences, so the tests move the clock and then run a frame
 * or restart.
 */
#include "framework/ads/milestones/gg_mgr.h"
#include "framework/ads/milestones/taichi_mgr.h"
#include "framework/core/event/event_system.h"
#include "framework/i18n/i18_mgr.h"
#include "framework/sdk/sdk_event_id.h"
#include "platform/base/time/clock.h"
#include "platform/host/prefs.h"
#include "tests/framework/ads/ads_fixture.h"

namespace Testing {
namespace {

using namespace Torvik;
using testing::ElementsAre;
using testing::IsEmpty;

class MilestonesTest : public AdsTest {
protected:
    /// The levels that an ad with this eCPM reports to Firebase.
    Texts LevelsFor(double ecpm) {
        EventSystem::S().Send(SDKEventID::OnAdECPM, ecpm);
        return TakeTrace("firebase:AdLTV");
    }

    static Texts Top(int percent) { return {fmt::format("firebase:AdLTV_OneDay_Top{}Percent", percent)}; }

    // The frame after the jump lets the managers notice the new time before the next event comes
    // in.
    void PassHours(double hours) {
        Clock::Advance(hours * 3600);
        RunFrames();
    }
};

TEST_F(MilestonesTest, EachAdReportsAtMostOneLevelAndADayLasts24Hours) {
    StartServices();
    EXPECT_EQ(Prefs::GetString("taichi_first_start_day"), "06/15/2025 12:00:00");
    // The eCPMs of a day add up: 20 is too little, 60 reaches Top50. At 65 Top40 comes, and the
    // next ad brings Top30 although it adds nothing, because one ad reports one level and the rest
    // waits.
    EXPECT_THAT(LevelsFor(20), IsEmpty());
    EXPECT_EQ(LevelsFor(40), Top(50));
    EXPECT_EQ(LevelsFor(5), Top(40));
    EXPECT_EQ(LevelsFor(0), Top(30));
    EXPECT_EQ(ParametersOf(Top(30)[0]), R"({"value":65.0,"currency":"USD"})");
    PassHours(23);
    // It is 11:00 on the next date, but the day began at noon and still runs. The sum of 95 falls
    // short of Top20 and 96 reaches it.
    EXPECT_THAT(LevelsFor(30), IsEmpty());
    EXPECT_EQ(LevelsFor(1), Top(20));
    PassHours(1);
    // After 24 hours sum and levels start again. The 31 is too little, and the 500 reports the
    // first level alone, however far it goes beyond.
    EXPECT_THAT(LevelsFor(31), IsEmpty());
    EXPECT_EQ(LevelsFor(500), Top(50));
}

TEST_F(MilestonesTest, ThresholdsGoByTheLanguage) {
    // The number of en is read without its spaces and without what follows the second sign. The
    // entry de has no number and counts as absent.
    const Texts texts{"xx=1.5|id=32|en= 60 =7|de", "id=46"};
    const Milestones::Thresholds thresholds(texts);
    EXPECT_TRUE(m_Log.Has("no whole number: xx=1.5"));

    I18Mgr::S().SwitchLanguage(SystemLanguage::English);
    // English has a number in the first text, so its gap in the second is 0 and not the 46 of id.
    // The fallback to id is for a language that no text gives a number.
    EXPECT_THAT(thresholds.ForPlayer(), ElementsAre(60, 0));
    I18Mgr::S().SwitchLanguage(SystemLanguage::German);
    EXPECT_THAT(thresholds.ForPlayer(), ElementsAre(32, 46));
    EXPECT_THAT(thresholds.ForPlayer("en"), ElementsAre(60, 0));
    EXPECT_THAT(thresholds.ForPlayer("fr"), ElementsAre(32, 46));
}

TEST_F(MilestonesTest, ReportsEachCent) {
    StartServices();
    // The sums are 0.004, 0.008 and 0.012, so the third call passes the cent. That one report
    // leaves two lines with this name in the trace.
    for (const std::size_t events : {0, 0, 2, 0}) {
        TaichiMgr::S().CustomEvent30(0.004f);
        EXPECT_EQ(TakeTrace("Total_Ads_Revenue_001").size(), events);
    }
}

TEST_F(MilestonesTest, FirstDayEventsComeOnceAndOnlyOnTheFirstDay) {
    StartServices();
    const auto watchVideos = [](int count) {
        for (int i = 0; i < count; ++i) EventSystem::S().Send(EngineEventID::OnRewardAdsSuccess);
    };
    watchVideos(4);
    EXPECT_THAT(TakeTrace("FirstDay"), ElementsAre("FirstDay_RewardVideo_FortyPercent"));
    watchVideos(1);
    EXPECT_THAT(TakeTrace("FirstDay"), ElementsAre("FirstDay_RewardVideo_ThirtyFivePercent"));
    GgMgr::S().UpdateLevelCount(9);
    EXPECT_THAT(TakeTrace("Level"), IsEmpty());
    // The count jumps from 9 to 12 and never equals 10, yet level 10 is reported as passed.
    GgMgr::S().UpdateLevelCount(12);
    EXPECT_THAT(TakeTrace("Level"), ElementsAre("Pass_Level_10"));
    GgMgr::S().UpdateLevelCount(16);
    EXPECT_THAT(TakeTrace("Level"),
                ElementsAre("FirstDay_LevelEvents_FortyPercent", "FirstDay_LevelEvents_ThirtyFivePercent"));
    EventSystem::S().Send(SDKEventID::OnWithDrawTaskSuccess);
    EXPECT_THAT(TakeTrace("withdraw"), ElementsAre("FirstDay_withdraw_success", "Daily_withdraw_success"));

    PassHours(24);
    watchVideos(3);
    GgMgr::S().UpdateLevelCount(20);
    EXPECT_THAT(TakeTrace("FirstDay"), IsEmpty());
    // The first-day count stays where the first day left it, while the total goes on.
    EXPECT_EQ(Prefs::GetInt("gg_level_firstday"), 16);
    EXPECT_EQ(Prefs::GetInt("all_level_count"), 20);
}

TEST_F(MilestonesTest, ReportsTheRevenueOnEachDayOfTheFirstWeek) {
    Script(R"({"max": {"revenue": 0.25}})");
    for (int day = 0; day < 9; ++day) {
        SCOPED_TRACE(day);
        StartAds();
        if (day >= 1 && day <= 7) {
            // The purchase is reported at the start, before this day's ad, so it holds the earlier
            // days: 0.75 on day 3.
            EXPECT_EQ(ParametersOf("af_purchase"), fmt::format(R"({{"purchase":"{}"}})", day * 0.25));
        }
        ads().PlayRewardAd("gift", nullptr, nullptr, "MaxReward");
        WatchAd();

        const Texts trace = TakeTrace();
        EXPECT_EQ(std::ranges::count(trace, "af_purchase"), day >= 1 && day <= 7);
        EXPECT_EQ(std::ranges::count(trace, "af_app_opened"), day >= 1 && day <= 6);
        EXPECT_EQ(std::ranges::count(trace, "AdLTV_OneDay_Top50Percent"), 1);
        // One ad earns 25 cents here and still makes a single report.
        EXPECT_EQ(std::ranges::count(trace, "Total_Ads_Revenue_001"), 1);

        Clock::Advance(24 * 3600);
        MonoSingleton::setIsApplicationQuit(true);
        // The sums of the earlier days have to come from the saved preferences, as the game starts
        // anew for each day.
        Restart();
        Script(R"({"max": {"revenue": 0.25}})");
    }
}

TEST_F(MilestonesTest, DamagedDatesCloseTheFirstWeekButNotTheDailyLevels) {
    for (const char* key : {"taichi_first_start_day", "gg_first_start_day", "gg_first_start_day_hours"}) {
        Prefs::SetString(key, "yesterday");
    }
    Prefs::SetInt("taichi_pass_day", 40);
    Prefs::SetInt("taichi_ecpm_index", 4);
    StartServices();
    // An unreadable date counts as long past, which ends the first week.
    EXPECT_EQ(GgMgr::S().GetPassDay(), 9999);
    EXPECT_EQ(GgMgr::S().GetPass24Hours(), -1);
    // Top50 is the first level of a day, so the saved index of 4 must have been dropped for it to
    // come.
    EXPECT_EQ(LevelsFor(40), Top(50));
}

}  // namespace
}  // namespace Testing
