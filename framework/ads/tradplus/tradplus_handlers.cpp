/*
 * Carries the events of TradPlus for one ad unit to the log, analytics, Firebase and the callbacks
 * of the show in progress. Initialize stores the unit, subscribes and requests; from then on
 * events come in through OnAdEvent, which drops those of other units and passes the rest to
 * OnLoadFailed or OnAdStep. Rewarded and interstitial ads share this path and differ in the step
 * that completes a show: the reward for one, the closing for the other. Banners are only created,
 * without a subscription.
 */
#include "framework/ads/tradplus/tradplus_handlers.h"

#include <fmt/format.h>

#include "framework/ads/ad_define.h"
#include "framework/ads/ad_report.h"
#include "framework/ads/ads_mgr.h"
#include "framework/ads/tradplus/tradplus_ads_adapter.h"
#include "framework/core/event/event_system.h"
#include "framework/core/log/log.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/sdk/firebase/firebase_mgr.h"
#include "framework/sdk/sdk_event_id.h"

namespace Torvik {
namespace {

/// Of every TradPlus event, those of interstitials included.
constexpr auto kReportedType = PlatformAdsHandler::AdTypeForMax::Reward;

/// Of a fill and of an impression alike.
TextMap ParametersOf(const TradPlusAdInfo& ad) {
    const AdReport::Bid bid{kReportedType, ad.bestEcpm(), ADs::AD_SDK_TradPlus, ad.AdSourceName, ad.AdNetworkId};
    return bid.ImpressionParameters();
}

}  // namespace

void TradPlusFullscreenAdsHandler::Initialize(const TDAdConfig& row) {
    m_AdUnitId = row.unitIDAndroid();
    // Subscribed before the request, so that no answer to it can come too early. The subscription
    // names a format and not a unit, which is why OnAdEvent compares each event with m_AdUnitId,
    // set above.
    TradPlusSdk::Subscribe(m_Format, {this, &TradPlusFullscreenAdsHandler::OnAdEvent});
    Log::i("[tolv]:TrudPlus-{0}Ad [Initialize]:{1}", formatWord(), m_AdUnitId);
    TradPlusSdk::LoadPlugins(m_Format, m_AdUnitId);
    TradPlusSdk::RequestAd(m_Format, m_AdUnitId, /*autoReload=*/true);
}

void TradPlusFullscreenAdsHandler::OnAdEvent(const TradPlusSdk::AdEvent& event) {
    // A failed load is matched by the event's own unitId and told by its message, so it is handled
    // before adInfo is parsed. The other steps take their unit from the parsed text.
    if (event.step == AdStep::LoadFailed) {
        if (event.unitId == m_AdUnitId) OnLoadFailed(event.message);
        return;
    }
    // If the text is no JSON object there is no unit to compare, and the event is dropped.
    const std::optional<TradPlusAdInfo> ad = TradPlusAdsAdapter::GetTradPlusAdInfo(event.adInfo);
    if (ad && ad->TpAdUnitId == m_AdUnitId) OnAdStep(event.step, *ad);
}

void TradPlusFullscreenAdsHandler::OnLoadFailed(const std::string& message) {
    Log::i("[tolv]:TradPlus-{0}Ad [LoadFailed]    adUnitId:{1}    msg:{2}", formatWord(), m_AdUnitId, message);
    // Sent directly and not through Report, which takes no parameters.
    DataAnalysisMgr::S().CustomEventDic(
        EventName("load_failed"),
        TextMap{{"type", AdReport::TypeText(kReportedType)}, {"ad_unitId", m_AdUnitId}, {"error_msg", message}});
    TradPlusSdk::IsAdReady(m_Format, m_AdUnitId);
}

void TradPlusFullscreenAdsHandler::OnAdStep(AdStep step, const TradPlusAdInfo& ad) {
    switch (step) {
        case AdStep::Loaded:
            LogAdInfo("Loaded", ad);
            AdsMgr::S().UpdateGroupData(ad.TpAdUnitId, ad.bestEcpm());
            FirebaseMgr::S().CustomEventWithStruct("w_ad_fill", ParametersOf(ad));
            return Report("fill");
        case AdStep::Displayed:
            m_IsClick = false;
            LogAdInfo("Displayed", ad);
            // An interstitial has earned its impression once it is on screen. A rewarded ad is
            // reported at Rewarded instead, so each format reports from one step only.
            if (!isRewarded()) ReportPaidImpression(ad);
            return Report("displayed");
        case AdStep::Clicked:
            m_IsClick = true;
            LogAdInfo("Clicked", ad);
            return Report("displayed_click");
        case AdStep::Rewarded:
            LogAdInfo("ReceivedReward", ad);
            CompleteShow(ad);
            ReportPaidImpression(ad);
            return Report("received");
        case AdStep::Hidden:
            LogAdInfo("Hidden", ad);
            // A rewarded ad has completed its show at Rewarded already; doing it here too would
            // run the success callback path twice.
            if (!isRewarded()) CompleteShow(ad);
            return Report("hidden");
        // The one step that runs the failed callback. It is logged, but no analytics event goes
        // out.
        case AdStep::DisplayFailed: LogAdInfo("Error", ad); return RunFailedCb();
        default: return;
    }
}

// Sends the eCPM on the global event bus first and runs the success callback after it.
void TradPlusFullscreenAdsHandler::CompleteShow(const TradPlusAdInfo& ad) {
    EventSystem::S().Send(SDKEventID::OnAdECPM, ad.bestEcpm());
    RunSuccessCb();
}

// Puts the step between the format's word and the suffix: "fill" becomes "s_ads_", the word, and
// then "_fill_tp". Renaming a step therefore renames the event in analytics.
std::string TradPlusFullscreenAdsHandler::EventName(std::string_view step) const {
    return fmt::format("s_ads_{}_{}_tp", formatWord(), step);
}

void TradPlusFullscreenAdsHandler::Report(std::string_view step) const {
    DataAnalysisMgr::S().CustomEvent(EventName(step));
}

void TradPlusFullscreenAdsHandler::ReportPaidImpression(const TradPlusAdInfo& ad) const {
    const TextMap parameters = ParametersOf(ad);
    FirebaseMgr::S().CustomEventWithStruct("w_ad_imp", parameters);
    // An eCPM is the price of a thousand impressions, so one impression is a thousandth of it:
    // 2500 gives 2.5. The cast comes before the division to keep the fraction.
    AdReport::SendRevenue(static_cast<float>(ad.bestEcpm()) / 1000, ad.AdSourceName, ad.NetworkType);
    AdReport::SendImpression(EventName("imp"), parameters);
}

void TradPlusFullscreenAdsHandler::LogAdInfo(std::string_view tag, const TradPlusAdInfo& ad) const {
    Log::i(fmt::format(
        "[tolv]:TradPlus-{}Ad [{}]    adUnitId:{}    AdSourceId:{}    NetworkName:{}    AdNetworkId:{}    Ecpm:{}"
        "    EcpmPrecision:{}    EcpmExact:{}    IsoCode:{}    NetworkType:{}",
        formatWord(), tag, ad.TpAdUnitId, ad.AdSourceId, ad.AdSourceName, ad.AdNetworkId, AdReport::NumberText(ad.Ecpm),
        ad.EcpmPrecision, AdReport::NumberText(ad.EcpmExact), ad.IsoCode, ad.NetworkType));
}

void TradPlusBannerAdsHandler::InitializeBannerAds(const TDAdConfig& row) {
    m_AdUnitId = row.unitIDAndroid();
    // Plugins come before the banner, as they come before the request for full-screen units.
    TradPlusSdk::LoadPlugins(AdFormat::Banner, m_AdUnitId);
    TradPlusSdk::CreateBanner(m_AdUnitId, TradPlusSdk::BannerPosition::BottomCenter);
}

}  // namespace Torvik
