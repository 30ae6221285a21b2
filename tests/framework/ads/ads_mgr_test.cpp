/*
 * Checks how the ads manager loads units, chooses one to show, refuses a show and takes in a new
 * ad table. Typically a test scripts the networks' answers, starts the services and the table,
 * asks for an ad and compares the trace with a list. A table row holds name, format, network,
 * group and unit: "Low 2 1 7 low" is a rewarded ad of MAX in group 7. TakeTrace moves past all
 * lines since its last call, also those that its filter leaves out, so the order of the calls
 * decides what the next check sees.
 */
#include "framework/core/config/app_config.h"
#include "framework/table/table_read_thread_work.h"
#include "platform/base/time/clock.h"
#include "platform/host/prefs.h"
#include "tests/framework/ads/ads_fixture.h"
#include "tests/support/fixtures/game_test.h"
#include "tests/support/fixtures/table_files.h"
#include "tests/support/servers/http_server.h"

namespace Testing {
namespace {

using namespace Torvik;
using testing::ElementsAre;
using testing::IsEmpty;

using AdsInTheGameTest = GameTest;

TEST_F(AdsInTheGameTest, BothNetworksLoadTheirUnitsAndShowNone) {
    BootToMine();
    for (const char* inter : {"MaxReward", "TradPlusReward"}) EXPECT_TRUE(AdsMgr::S().IsRerwardReady(inter)) << inter;
    for (const char* inter : {"MaxInter", "TradPlusInter"}) EXPECT_TRUE(AdsMgr::S().IsInterReady(inter)) << inter;
    for (const char* network : {"max", "tradplus"}) {
        EXPECT_EQ(RecordedCalls(network, "CreateBanner").size(), 1u) << network;
        EXPECT_THAT(RecordedCalls(network, "ShowBanner"), IsEmpty()) << network;
    }
}

TEST_F(AdsTest, NetworksThatAreReadyBeforeTheTableGetTheirRows) {
    StartServices();
    // Both networks are up by now, but without rows there is no unit to load. The loads must
    // follow from ReadTable, which tells the manager.
    EXPECT_THAT(TakeTrace("sdk:Load"), IsEmpty());
    ReadTable();
    RunFrames(3);
    EXPECT_TRUE(ads().IsRerwardReady("MaxReward"));
    EXPECT_TRUE(ads().IsRerwardReady("TradPlusReward"));
}

TEST_F(AdsTest, LeavesOutAdaptersThatCannotServe) {
    SDKConfig& config = SDKConfig::S();
    config.adsConfig.applovinMaxConfig.isEnable = false;
    config.adsConfig.tradPlusConfig.sdk_key.clear();
    StartAds();
    // Neither of these configs leads to an ads adapter, and the two fail differently: the first is
    // logged as not supported, the second as failing at its creation.
    ads().RegisterAdapter(config, SDKAdapterConfig());
    ads().RegisterAdapter(config, FirebaseDataConfig());

    EXPECT_THAT(TakeTrace("sdk:"), IsEmpty());
    EXPECT_TRUE(m_Log.Has("Failed Register PlatformAdsAdapter:Torvik.TradPlusAdsAdapter"));
    EXPECT_EQ(m_Log.Count("Not Support PlatformAds:"), 1);
    EXPECT_TRUE(m_Log.Has("PlatformAds Adapter Create Failed:Torvik.FirebaseDataAdapter"));
    // The click is reported before a unit is looked for, so it is the whole trace of a show that
    // no network can serve.
    ads().PlayInterAdWithGroup("pause", 1, OnShown(), -1, "MaxInter");
    EXPECT_THAT(TakeTrace(), ElementsAre("s_ads_inter_cilck/pause"));
}

TEST_F(AdsTest, TellsThePlayerWhyThereIsNoVideo) {
    Script(R"({"max": {"fill": false}})");
    StartAds();
    const auto toastFor = [this](std::string_view inter) {
        ads().PlayRewardAd("gift", OnShown(), OnFailed(), inter);
        return TakeToasts();
    };
    const Texts later{"Sorry, the video is not ready yet. Please try again later."};
    const Texts network{"Sorry, the video is not ready yet. Please check your network."};

    EXPECT_THAT(toastFor("Nowhere"), ElementsAre("Sorry, the video is not ready yet. code: -1"));
    ads().PlayRewardAdWithGroup("gift", 9, OnShown(), OnFailed());
    EXPECT_THAT(TakeToasts(), ElementsAre("Sorry, the video is not ready yet. code: -2"));
    // Misses 1 to 14 ask the player to try later, and from the 15th on the toast blames the
    // network.
    for (int miss = 1; miss <= 16; ++miss) EXPECT_EQ(toastFor("MaxReward"), miss < 15 ? later : network) << miss;
    // A miss answers with a toast alone; not even the failure callback is called.
    EXPECT_THAT(TakeTrace("callback:"), IsEmpty());

    // TradPlus has a fill, so this request gets its video and no toast. It also ends the run of
    // misses, which is why the next miss says "later" again.
    EXPECT_THAT(toastFor("TradPlusReward"), IsEmpty());
    EXPECT_EQ(toastFor("MaxReward"), later);
}

TEST_F(AdsTest, CountsQuickTapsOfOneTagAsOne) {
    StartAds();
    const auto tapAfter = [](double seconds, const char* tag) {
        Clock::Advance(seconds);
        ads().PlayRewardAd(tag, nullptr, nullptr, "Nowhere");
    };
    // Tag a counts at 0 s and is dropped at 3.9 s, where b still counts, as it is another tag. At
    // 4.1 s a counts again, though its dropped tap is just 0.2 s old. The unit "Nowhere" keeps ads
    // out of this.
    tapAfter(0, "a");
    tapAfter(3.9, "a");
    tapAfter(0, "b");
    tapAfter(0.2, "a");
    EXPECT_THAT(TakeTrace("_click"),
                ElementsAre("s_ads_reward_click/a", "s_ads_reward_click/b", "s_ads_reward_click/a"));
}

TEST_F(AdsTest, TheFirstOfTheBestReadyBidsWins) {
    // The bids are revenue times 1000, so tie's 0.5 equals the 500 of TradPlus. Best stands before
    // Tie in the table and wins the draw.
    Script(R"({"max": {"units": {"low": {"revenue": 0}, "empty": {"fill": false}, "tie": {"revenue": 0.5}}},
               "tradplus": {"ecpm": 500}})");
    const std::string rows = "Low\t2\t1\t7\tlow\nEmpty\t2\t1\t7\tempty\nBest\t2\t2\t7\tbest\nTie\t2\t1\t7\ttie\n";
    StartAds(rows);
    // The highest bid of the group belongs to a unit without a fill, so it must be passed over.
    // The bid is set by unit, not by the name of the row.
    ads().UpdateGroupData("empty", 900);
    const auto winner = [this] {
        ads().PlayRewardAdWithGroup("gift", 7, nullptr, nullptr);
        WatchAd();
        return TakeTrace("sdk:Show");
    };
    EXPECT_THAT(winner(), ElementsAre("sdk:ShowRewardedVideo/best"));

    // A unit that a new table adds is loaded, and the others keep their bids.
    TDAdConfigTable::OnGetCloudTextSuccess(AdTable("New\t2\t1\t7\tnew\n" + rows));
    RunFrames(3);
    EXPECT_THAT(TakeTrace("sdk:"), ElementsAre("sdk:LoadRewardedAd/new"));
    EXPECT_THAT(winner(), ElementsAre("sdk:ShowRewardedVideo/best"));
    // New heads the table but lost the round before, so its place counts for nothing until its bid
    // is at least level. With 501 it beats 500.
    ads().UpdateGroupData("new", 501);
    EXPECT_THAT(winner(), ElementsAre("sdk:ShowRewardedAd/new"));
}

TEST_F(AdsTest, InterstitialsAlternateByTheTick) {
    StartAds();
    // True means that the group's turn came and MAX's unit was shown; otherwise the named TradPlus
    // unit was.
    const auto fromGroup = [this] {
        ads().PlayInterAdWithGroup("pause", 1, nullptr, -1, "TradPlusInter");
        WatchAd();
        const Texts shown = TakeTrace("sdk:Show");
        EXPECT_EQ(shown.size(), 1u);
        return shown == Texts{"sdk:ShowInterstitial/local-inter"};
    };
    // The group gets its turn when the count of shown interstitials divides by the tick: with 2,
    // the counts 0, 1 and 2 give yes, no, yes. The 0 follows the 3 and gives the same pattern, and
    // -1 divides every count.
    const std::pair<int, std::vector<bool>> cases[] = {
        {2, {true, false, true}}, {3, {true, false, false}}, {0, {true, false, false}}, {-1, {true, true, true}}};
    for (const auto& [tick, expected] : cases) {
        ads().SetGroupTick(tick);
        // The count is saved, so each case has to start again from nothing.
        Prefs::DeleteKey("inter_ads_count");
        // Braces evaluate their elements from left to right, which keeps the three shows in order.
        EXPECT_EQ((std::vector{fromGroup(), fromGroup(), fromGroup()}), expected) << tick;
    }
}

TEST_F(AdsTest, TheCoolDownDependsOnTheLevelAndCountsFromTheLastShow) {
    ReadTable();
    StartServices();
    ads().PlayInterAd("pause", OnShown(), 1, "MaxInter");
    EXPECT_THAT(TakeTrace("/pause"), ElementsAre("s_ads_in_remote_cd/pause")) << "Firebase's default is 22 seconds";

    RunSeconds(60);
    ads().PlayRewardAd("gift", nullptr, nullptr, "MaxReward");
    // One second for the rewarded ad and 25 after it. A rewarded ad thus starts the cool-down of
    // the interstitials too, and the cases below compare their seconds with these 25.
    RunSeconds(1 + 25);
    // The text reads as level, seconds, level, seconds. With 3|30|10|20, levels up to 3 get no ad,
    // 4 to 10 wait 30 seconds and higher ones 20, so 11 alone passes beside -1, which passes in
    // each case. With the seconds swapped, 4 and 10 pass instead. An empty text gives the same
    // result as the one before it.
    const struct {
        const char* remote;
        std::vector<int> allowedLevels;
    } cases[] = {{"3|30|10|20", {-1, 11}}, {"3|20|10|30", {-1, 4, 10}},           {"", {-1, 4, 10}},
                 {"0|30|0|20", {-1}},      {"0.5|45|2.7|10", {-1, 3, 4, 10, 11}}, {"3|x", {-1, 4, 10, 11}}};
    for (const auto& [remote, allowedLevels] : cases) {
        ads().InitRemoteInterCd(remote);
        std::vector levels{-1, 2, 3, 4, 10, 11};
        std::erase_if(levels, [](int level) { return !ads().IsTimeShowAble(level); });
        EXPECT_EQ(levels, allowedLevels) << remote;
    }
}

TEST_F(AdsTest, AShowFailsWhileAnotherIsOnTheScreen) {
    StartAds();
    ads().PlayInterAd("pause", OnShown(), -1, "MaxInter");
    ads().PlayRewardAd("gift", OnShown("reward"), OnFailed(), "MaxReward");
    WatchAd();
    // The refused show answers first, while the interstitial is still running, and the
    // interstitial reports to its own callback as if nothing had happened.
    EXPECT_THAT(TakeTrace("callback:"), ElementsAre("callback:failed", "callback:shown"));
    EXPECT_TRUE(ads().IsRerwardReady("MaxReward"));
}

TEST_F(AdsTest, FetchesTheTableFromTheCloudIfItIsRemote) {
    HttpServer cloud;
    FromJsonText(fmt::format(R"({{"m_CloudUtl": "{}"}})", cloud.url()), AppConfig::S());
    StartAds();
    // The table is not remote yet, so this call must send no request; the count of two requests
    // below depends on it.
    TDAdConfigTable::GetAdMetaData();

    SDKConfig::S().adsConfig.isRemote = true;
    TDAdConfigTable::GetAdMetaData();
    ASSERT_TRUE(RunUntil([this] { return m_Log.Has("No remote adconfig"); }));

    cloud.On("*", {.body = AdTable("Remote\t2\t2\t0\tremote\n")});
    TDAdConfigTable::GetAdMetaData();
    ASSERT_TRUE(RunUntil([] { return ads().IsRerwardReady("Remote"); }));
    ASSERT_EQ(cloud.requests().size(), 2u);
    EXPECT_THAT(cloud.requests()[1].path, testing::EndsWith("/config/ad_config.txt"));
}

TEST_F(AdsTest, ADamagedRemoteTableChangesNothing) {
    // The last text has one good row and one that is cut short. The good row must not be taken
    // either: a table counts as a whole or not at all.
    const std::string damaged[] = {"", "Not found", "<html>\n<body>\nBusy\n</body>\n",
                                   AdTable("A\t2\t1\t0\ta\nB\t2\n")};
    // Even at a start that finds the download on the disk.
    WriteTable("ad_config", damaged[2]);
    StartAds();

    // Each text comes in both ways, as a finished download and as a file that is read again. The
    // six rows must survive both, and so must the loaded unit when the groups are rebuilt.
    for (const std::string& text : damaged) {
        TDAdConfigTable::OnGetCloudTextSuccess(text);
        WriteTable("ad_config", text);
        TableReadThreadWork::ReadSync(TDAdConfigTable::metaData().onParse, "ad_config");
        ads().ReInitAllAdData();
        EXPECT_EQ(TDAdConfigTable::count(), 6) << text;
        EXPECT_TRUE(ads().IsRerwardReady("MaxReward")) << text;
    }
}

}  // namespace
}  // namespace Testing
