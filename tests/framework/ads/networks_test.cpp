/*
 * Checks the MAX and TradPlus adapters against scripted SDKs: the calls they make, the events they
 * report, the order of both and the callbacks to the caller. A test scripts the SDK, starts the
 * ads with its own rows or the shipped table, plays or shows a unit and compares the whole trace.
 * MAX's full-screen units are reloaded by the adapter, while TradPlus reloads by itself. The last
 * tests run the same checks on either network by putting its number into the rows.
 */
#include "framework/ads/ad_define.h"
#include "framework/ads/max/applovin_max_ads_adapter.h"
#include "framework/ads/tradplus/tradplus_ads_adapter.h"
#include "platform/base/time/clock.h"
#include "platform/host/prefs.h"
#include "tests/framework/ads/ads_fixture.h"

namespace Testing {
namespace {

using namespace Torvik;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using MaxTest = AdsTest;
using TradPlusTest = AdsTest;

TEST_F(MaxTest, LoadsAndPlaysARewardedAd) {
    Script(R"({"host": {"maxAdsLog": true}, "max": {"revenue": 0.00005, "click": true}})");
    // The native row is there to be ignored: the list below has a load for the rewarded unit and
    // none for this one.
    StartAds("Reward\t2\t1\t0\tunit\nNative\t3\t1\t0\tnative\n");
    EXPECT_THAT(TakeTrace("sdk:"), ElementsAre("sdk:SetSdkKey/max", "sdk:InitializeSdk/max",
                                               "sdk:InitializeSdk/tradplus", "sdk:LoadRewardedAd/unit"));

    ads().PlayRewardAd("gift", OnShown(), OnFailed(), "Reward");
    WatchAd();
    // The order matters to the listeners. The click comes before the reward, so that the callback
    // can be told of it, and the next load waits until the ad is hidden.
    EXPECT_EQ(TakeTrace(), (Texts{"s_ads_reward_click/gift",   "s_ads_reward_ready/gift",
                                  "sdk:ShowRewardedAd/unit",   "s_ads_reward_displayed",
                                  "firebase:w_ad_imp",         "firebase:Ad_Impression_Revenue",
                                  "s_ads_reward_imp",          "w_ad_imp",
                                  "appLovin_sdk_ad_revenue",   "s_ads_reward_displayed_click",
                                  "bus:OnAdECPM/0.05",         "callback:shown/clicked",
                                  "s_ads_reward_success/gift", "s_ads_reward_received",
                                  "s_ads_reward_hidden",       "sdk:LoadRewardedAd/unit",
                                  "firebase:w_ad_request",     "s_ads_reward_request",
                                  "firebase:w_ad_fill",        "s_ads_reward_fill"}));
    EXPECT_EQ(ParametersOf("firebase:w_ad_fill"),
              R"({"type":"2","m_ecpm":"0.05","sdk_name":"5","m_sdk_name":"4","m_pid":"unit"})");
    // The revenue is per impression and the eCPM per thousand, so 0.00005 becomes 0.05.
    EXPECT_EQ(
        ParametersOf("w_ad_imp"),
        R"({"type":"2","ecpm":"0.05","m_ecpm":"0.05","sdk_name":"5","m_sdk_name":"4","pid":"unit","m_pid":"unit"})");
    // This event passes on the revenue as it came, not times 1000, and writes a number this small
    // with an exponent.
    EXPECT_EQ(ParametersOf("appLovin_sdk_ad_revenue"),
              R"({"revenue":"5E-05","countryCode":"US","networkName":"AppLovin","adUnitId":"unit",)"
              R"("adFormat":"REWARDED","placement":""})");
    EXPECT_TRUE(m_Log.Has("[yb]:AppLovin-rewardAd [ReceivedReward]    adUnitId:unit    AdFormat:REWARDED"));
}

TEST_F(MaxTest, PlaysAnInterstitialAndReloadsAtOnceWhenOneFails) {
    Script(R"({"max": {"revenue": 0.002, "networkName": "Vungle"}})");
    StartAds();
    TakeTrace();

    ads().PlayInterAd("pause", OnShown(), -1, "MaxInter");
    WatchAd();
    // An interstitial is loaded again before its hidden event, unlike the rewarded ad above. Its
    // eCPM goes out on the bus under an event of its own: 0.002 times 1000 is 2.
    EXPECT_EQ(TakeTrace(),
              (Texts{"s_ads_inter_cilck/pause", "s_ads_inter_ready/pause", "sdk:ShowInterstitial/local-inter",
                     "s_ads_inter_displayed", "firebase:w_ad_imp", "firebase:Ad_Impression_Revenue", "s_ads_inter_imp",
                     "w_ad_imp", "appLovin_sdk_ad_revenue", "bus:OnInterAdECPM/2", "callback:shown",
                     "s_ads_inter_success/pause", "sdk:LoadInterstitial/local-inter", "firebase:w_ad_request",
                     "s_ads_inter_request", "s_ads_inter_hidden", "firebase:w_ad_fill", "s_ads_inter_fill"}));
    // With Vungle as the network, the id reported is the network's placement and not MAX's unit.
    EXPECT_EQ(ParametersOf("firebase:w_ad_fill"),
              R"({"type":"1","m_ecpm":"2","sdk_name":"5","m_sdk_name":"11","m_pid":"local-placement"})");

    Script(R"({"max": {"calls": {"ShowInterstitial": {"outcome": "fail"}}}})");
    ads().PlayInterAd("pause", OnShown(), -1, "MaxInter");
    // Drops the click, the ready event and the SDK call, so that the list below starts with the
    // failure itself.
    TakeTrace();
    RunFrames(5);
    // A failed show loads again within these frames, without the growing delay that follows a
    // failed load. The caller's callback stays silent.
    EXPECT_THAT(TakeTrace(), ElementsAre("s_ads_inter_falied/pause", "sdk:LoadInterstitial/local-inter",
                                         "firebase:w_ad_request", "s_ads_inter_request", "s_ads_inter_displayed_failed",
                                         "firebase:w_ad_fill", "s_ads_inter_fill"));
    EXPECT_THAT(ParametersOf("s_ads_inter_displayed_failed"),
                HasSubstr(R"("ad_unitId":"local-inter","network_name":"Vungle","error_code":"AdDisplayFailed")"));
    // The first show counted and the failed one did not, so a failure does not move the turn of
    // the groups.
    EXPECT_EQ(Prefs::GetInt("inter_ads_count"), 1);
    EXPECT_FALSE(m_Log.Has("[yb]")) << "The host has not switched the log on";
}

TEST_F(MaxTest, ReportsABanner) {
    Script(R"({"max": {"fill": false, "click": true, "revenue": 0.001}})");
    StartAds("Bar\t0\t1\t0\tbar\n");
    EXPECT_THAT(TakeTrace("load_failed"), ElementsAre("ad_load_failed", "s_ads_banner_load_failed"));
    EXPECT_THAT(ParametersOf("ad_load_failed"), HasSubstr(R"({"type":"0","ad_unitId":"bar","error_code":"NoFill")"));
    EXPECT_EQ(ParametersOf("sdk:CreateBanner/bar"), R"({"unit":"bar","position":7})");

    Script(R"({"max": {"fill": true}})");
    // The banner gets its fill within this time without a new call from the adapter: the trace
    // below has no create or load before the fill.
    RunSeconds(15);
    ads().ShowBanner("Bar");
    RunFrames(3);
    ads().HideBanner("Bar");
    // A banner reports its revenue to the analytics but sends nothing on the bus, unlike the two
    // full-screen formats.
    EXPECT_EQ(TakeTrace(), (Texts{"firebase:w_ad_fill", "s_ads_banner_fill", "sdk:ShowBanner/bar", "firebase:w_ad_imp",
                                  "s_ads_banner_imp", "w_ad_imp", "firebase:Ad_Impression_Revenue",
                                  "appLovin_sdk_ad_revenue", "s_ads_banner_displayed_click", "s_ads_banner_expanded",
                                  "s_ads_banner_collapsed", "sdk:HideBanner/bar"}));
}

TEST_F(MaxTest, BacksOffUntilThereIsAFill) {
    // The test measures time between log lines, which MAX's adapter writes only if the host has
    // switched them on.
    Script(R"({"host": {"maxAdsLog": true}})");
    StartAds("Reward\t2\t1\t0\tunit\n");
    // Forgets the older lines, then runs frames until the text turns up and returns the time. It
    // gives up after 2000 frames, so a missing line shows as a wrong delay and not as a hang.
    const auto runToLine = [this](std::string_view text) {
        m_Log.Clear();
        for (int frame = 0; frame < 2000 && !m_Log.Has(text); ++frame) RunFrames();
        return Clock::realTime();
    };
    const auto expectRetriesAfter = [&](std::initializer_list<int> delays) {
        Script(R"({"max": {"fill": false}})");
        // The unit that was loaded before still plays. The load that follows it is the first to
        // fail.
        ads().PlayRewardAd("gift", nullptr, nullptr, "Reward");
        for (const int delay : delays) {
            const double failedAt = runToLine("[LoadFailed]");
            EXPECT_NEAR(runToLine("[Loading]") - failedAt, delay, 0.11);
        }
        Script(R"({"max": {"fill": true}})");
        runToLine("[Loaded]");
    };
    // The delay doubles from 2 seconds up to 64 and stays there. A successful load in between sets
    // it back, so the second run begins with 2 again.
    expectRetriesAfter({2, 4, 8, 16, 32, 64, 64});
    expectRetriesAfter({2, 4});
    EXPECT_THAT(ParametersOf("s_ads_reward_load_failed"), HasSubstr(R"("error_code":"NoFill")"));
}

TEST_F(MaxTest, PassesOnRevenueWithoutAFigureButCountsItAsNothing) {
    Script(R"({"max": {"revenue": -1}, "tradplus": {"fill": false}})");
    StartAds();
    const auto totals = {"taichi_revenue_total", "taichi_ecpm_today", "unity_ecpm_all"};
    // A start value other than zero shows both mistakes: a total that went down by the negative
    // figure and one that was reset.
    for (const char* key : totals) Prefs::SetFloat(key, 0.005f);

    ads().PlayRewardAdWithGroup("gift", 2, nullptr, nullptr);
    WatchAd();
    // The raw figure of -1 goes out times 1000, so a listener on the bus has to expect negative
    // values. The impression event reports 0 in its place, and the totals stay as they were.
    EXPECT_THAT(TakeTrace("bus:"), ElementsAre("bus:OnAdECPM/-1000"));
    EXPECT_THAT(ParametersOf("w_ad_imp"), HasSubstr(R"("ecpm":"0")"));
    EXPECT_THAT(ParametersOf("appLovin_sdk_ad_revenue"), HasSubstr(R"("revenue":"-1")"));
    for (const char* key : totals) EXPECT_EQ(Prefs::GetFloat(key), 0.005f) << key;
}

TEST_F(MaxTest, AnAdapterRefusesWhatItCannotServe) {
    ApplovinMaxAdsAdapter adapter;
    // An empty config is refused, and so is the config of the other network. The adapter knows its
    // platform all the same.
    EXPECT_FALSE(adapter.InitWithConfig(SDKConfig::S(), ApplovinMaxConfig()));
    EXPECT_FALSE(adapter.InitWithConfig(SDKConfig::S(), SDKConfig::S().adsConfig.tradPlusConfig));
    EXPECT_EQ(adapter.platformType(), AdPlatformType::ApplovinMax);

    // An empty user id does not reach the SDK; the trace has one such call, for the second id.
    adapter.SetUserId("");
    adapter.SetUserId("miner");
    adapter.ShowBanner("Nowhere");
    // Asked directly, the adapter answers an unknown unit with a toast and the failure callback.
    adapter.PlayAd(OnShown(), OnFailed(), "Nowhere");
    EXPECT_THAT(TakeTrace(), ElementsAre("sdk:SetUserId/max", "sdk:ShowBanner/Nowhere:null", "callback:failed"));
    EXPECT_THAT(TakeToasts(), ElementsAre(kVideoNotReadyText));
    EXPECT_TRUE(m_Log.Has("[tolv]:Ads 表格缺少_AdInterface:Nowhere"));
}

TEST_F(TradPlusTest, PlaysEachFormat) {
    Script(R"({"tradplus": {"ecpmPrecision": "exact", "ecpmExact": 2.5, "playAgain": true,
                            "units": {"local-tp-reward": {"click": true}}}})");
    StartAds();
    TakeTrace();
    EXPECT_EQ(ParametersOf("sdk:RequestRewardedVideo/local-tp-reward"),
              R"({"unit":"local-tp-reward","autoReload":true})");

    ads().PlayRewardAd("gift", OnShown(), OnFailed(), "TradPlusReward");
    WatchAd();
    // TradPlus rewards the caller before the impression is reported, the reverse of MAX. After the
    // hidden event comes a fill without a request, because the unit was requested with autoReload.
    // Although playAgain is on, the caller is called once.
    EXPECT_EQ(TakeTrace(),
              (Texts{"s_ads_reward_click/gift", "s_ads_reward_ready/gift", "sdk:ShowRewardedVideo/local-tp-reward",
                     "s_ads_reward_displayed_tp", "s_ads_reward_displayed_click_tp", "bus:OnAdECPM/2.5",
                     "callback:shown/clicked", "s_ads_reward_success/gift", "firebase:w_ad_imp",
                     "firebase:Ad_Impression_Revenue", "s_ads_reward_imp_tp", "w_ad_imp", "s_ads_reward_received_tp",
                     "s_ads_reward_hidden_tp", "firebase:w_ad_fill", "s_ads_reward_fill_tp"}));

    ads().PlayInterAd("pause", OnShown(), -1, "TradPlusInter");
    WatchAd();
    EXPECT_EQ(TakeTrace(),
              (Texts{"s_ads_inter_cilck/pause", "s_ads_inter_ready/pause", "sdk:ShowInterstitial/local-tp-inter",
                     "firebase:w_ad_imp", "firebase:Ad_Impression_Revenue", "s_ads_inter_imp_tp", "w_ad_imp",
                     "s_ads_inter_displayed_tp", "bus:OnAdECPM/2.5", "callback:shown", "s_ads_inter_success/pause",
                     "s_ads_inter_hidden_tp", "firebase:w_ad_fill", "s_ads_inter_fill_tp"}));
    EXPECT_EQ(ParametersOf("s_ads_inter_imp_tp"),
              R"({"type":"2","ecpm":"2.5","m_ecpm":"2.5","sdk_name":"63","m_sdk_name":"49",)"
              R"("pid":"local-network","m_pid":"local-network"})");
    // Two ads with an eCPM of 2.5 make 2 times 0.0025.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("taichi_revenue_total"), 0.005f);

    ads().ShowBanner("TradPlusBanner");
    RunFrames(3);
    ads().HideBanner("TradPlusBanner");
    // The adapter hides a banner with the same SDK call, so it appears twice. ParametersOf reads
    // the last one, whose show is false.
    EXPECT_THAT(TakeTrace(), ElementsAre("sdk:ShowBanner/local-tp-banner", "sdk:ShowBanner/local-tp-banner"));
    EXPECT_THAT(ParametersOf("sdk:ShowBanner/local-tp-banner"), HasSubstr(R"("show":false)"));
}

TEST_F(TradPlusTest, LeavesReloadingToTheSdkAndReportsAVideoErrorToTheCaller) {
    Script(R"({"tradplus": {"fill": false, "calls": {"ShowRewardedVideo": {"outcome": "fail"}}}})");
    StartAds("Reward\t2\t2\t0\tunit\n");
    EXPECT_EQ(ParametersOf("s_ads_reward_load_failed_tp"), R"({"type":"2","ad_unitId":"unit","error_msg":"No fill"})");

    TakeTrace();
    Script(R"({"tradplus": {"fill": true}})");
    // The SDK tries again by itself in this time; the trace below has a fill but no request before
    // it.
    RunSeconds(15);
    ads().PlayRewardAd("gift", OnShown(), OnFailed(), "Reward");
    RunFrames();
    // When the show fails, the caller hears of it first and the failure event follows.
    EXPECT_THAT(TakeTrace(), ElementsAre("firebase:w_ad_fill", "s_ads_reward_fill_tp", "s_ads_reward_click/gift",
                                         "s_ads_reward_ready/gift", "sdk:ShowRewardedVideo/unit", "callback:failed",
                                         "s_ads_reward_failed/gift"));
}

TEST(TradPlusAdInfoTest, ReadsTheEcpmLeniently) {
    // This is 0.2 as a float, widened to double. Comparing with 0.2 itself would fail.
    constexpr double kDefault = 0.20000000298023224;
    // The precision must be spelled "exact" for the exact figure to count; it then counts even if
    // it is missing, which gives the default and not the 10. A text may have spaces, thousands
    // separators, a currency sign, an exponent and a minus at the end, so "¤1e2-" is -100. What is
    // no number gives the default, and a configBean of the wrong type does no harm.
    const std::pair<std::string_view, double> cases[] = {
        {R"({"ecpmPrecision": "exact", "ecpmExact": 12.5, "ecpm": 10})", 12.5},
        {R"({"ecpmPrecision": "Exact", "ecpmExact": 12.5, "ecpm": 10})", 10},
        {R"({"ecpmPrecision": "exact", "ecpm": 10})", kDefault},
        {R"({"ecpm": " 1,234.5 "})", 1234.5},
        {R"({"ecpm": "¤1e2-"})", -100},
        {R"({"ecpm": "plenty"})", kDefault},
        {R"({"ecpm": "NaN"})", kDefault},
        {R"({"ecpm": null, "configBean": 3})", kDefault},
    };
    for (const auto& [text, ecpm] : cases) {
        EXPECT_EQ(TradPlusAdsAdapter::GetTradPlusAdInfo(text).value().bestEcpm(), ecpm) << text;
    }
    // Anything but a complete JSON object gives no value at all, rather than one filled with
    // defaults.
    for (const char* text : {"", "[1]", "null", "{"}) EXPECT_FALSE(TradPlusAdsAdapter::GetTradPlusAdInfo(text)) << text;
    // A number is accepted where a text is expected, and a null does not spoil the rest.
    EXPECT_EQ(TradPlusAdsAdapter::GetConfigBean(R"({"appId": 17, "unitId": null})").value().AppId, "17");
    EXPECT_EQ(ADs::TransSdkName("TradPlus"), "99");
}

/// By the number of the network.
class EitherNetworkTest : public AdsTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, EitherNetworkTest, testing::Values(AdPlatformType::ApplovinMax, AdPlatformType::Tradplus));

TEST_P(EitherNetworkTest, AShowAnswersOnlyItsOwnCaller) {
    // Both rows name the same unit, so the SDK's answers alone cannot tell which caller is meant.
    StartAds(fmt::format("A\t2\t{0}\t0\tshared\nB\t2\t{0}\t0\tshared\n", GetParam()));
    const auto watch = [this](const char* inter, bool toTheEnd) {
        Script(fmt::format(R"({{"max": {{"finish": {0}}}, "tradplus": {{"finish": {0}}}}})", toTheEnd));
        ads().PlayRewardAd("gift", OnShown(inter), OnFailed(), inter);
        WatchAd();
        return TakeTrace("callback:");
    };
    EXPECT_THAT(watch("A", true), ElementsAre("callback:A"));
    EXPECT_THAT(watch("B", true), ElementsAre("callback:B"));
    // The ad is left before its end, so A gets no answer. Its callback must be gone by the next
    // show, or B's reward would call it as well.
    EXPECT_THAT(watch("A", false), IsEmpty());
    EXPECT_THAT(watch("B", true), ElementsAre("callback:B"));
}

TEST_P(EitherNetworkTest, ACallbackThatThrowsDoesNotStopTheUnit) {
    StartAds(fmt::format("Inter\t1\t{}\t0\tunit\n", GetParam()));
    // The exception is logged and goes no further, so the hidden event still arrives and the unit
    // is loaded again.
    ads().PlayInterAd(
        "pause", [](bool) { throw std::runtime_error("The caller is broken"); }, -1, "Inter");
    WatchAd();
    EXPECT_TRUE(m_Log.Has("The caller is broken"));
    // The filter also matches the TradPlus name of the event, which ends in _tp, so one check
    // serves both networks.
    EXPECT_EQ(TakeTrace("s_ads_inter_hidden").size(), 1u);
    EXPECT_TRUE(ads().IsInterReady("Inter"));
}

}  // namespace
}  // namespace Testing
