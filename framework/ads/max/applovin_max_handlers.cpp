/*
 * Turns MAX events into loads, analytics and answers to waiting callers. SubscribeToUnit filters
 * the events by unit and posts them to the main thread, where OnAdEvent passes each to the code
 * for its step. For a full-screen unit this forms a loop: a load ends in a fill or a timed retry,
 * and a closed or failed show calls Load again. The caller's callbacks run on a reward, on the
 * closing of an interstitial or on a failed display. The banner handler reports its events but
 * never loads again itself.
 */
#include "framework/ads/max/applovin_max_handlers.h"

#include <fmt/format.h>

#include "framework/ads/ad_define.h"
#include "framework/ads/ad_report.h"
#include "framework/ads/ads_mgr.h"
#include "framework/ads/max/applovin_max_ads_tool.h"
#include "framework/core/event/event_system.h"
#include "framework/core/time/timer.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/sdk/firebase/firebase_mgr.h"
#include "framework/sdk/sdk_event_id.h"
#include "platform/base/core/main_thread.h"
#include "platform/base/text/text.h"

namespace Torvik {
namespace {

using AdReport::NumberText;
using AdReport::TypeText;
using MaxSdk::AdEvent;
using MaxSdk::AdInfo;
using Type = PlatformAdsHandler::AdTypeForMax;

// Caps the shift that gives the retry delay: 1 << 6 is 64 seconds. Without it the shift would
// outgrow an int after enough failures in a row.
constexpr int kMaxRetryExponent = 6;

void SubscribeToUnit(AdFormat format, const std::string& unitId, Delegate<void(const AdEvent&)> onMainThread) {
    MaxSdk::Subscribe(format, [=](const AdEvent& event) {
        // Events are subscribed to by format, so those of other units have to be dropped here. The
        // posted task holds its own copy of the event, because the reference need not outlive this
        // call.
        if (event.unitId == unitId) MainThread::Post([=] { onMainThread(event); });
    });
}

// Revenue is for one impression and eCPM for a thousand, so 0.0025 becomes 2.5. A negative revenue
// stays negative: -1 becomes -1000.
double EcpmOf(const AdInfo& ad) {
    return ad.revenue * 1000;
}

AdReport::Bid BidOf(Type type, const AdInfo& ad) {
    // Only the network's name is lowered, so the constant must be in lower case to match. For
    // MAX's own network the bid is identified by the ad unit, for the others by their placement.
    const bool isOwnNetwork = Text::Contains(Text::ToLower(ad.networkName), ADs::AD_SDK_APPLOVIN);
    return {type, std::max(0.0, EcpmOf(ad)), ADs::AD_SDK_APPLOVIN_MAX, ad.networkName,
            isOwnNetwork ? ad.adUnitId : ad.networkPlacement};
}

/// `parameters`, followed by those of the error.
TextMap WithError(TextMap parameters, const MaxSdk::ErrorInfo& error) {
    parameters.Set("error_code", EnumName(error.code));
    parameters.Set("network_error_code", std::to_string(error.mediatedNetworkErrorCode));
    parameters.Set("network_error_msg", error.mediatedNetworkErrorMessage);
    return parameters;
}

TextMap LoadFailureParameters(Type type, const AdEvent& event) {
    return WithError({{"type", TypeText(type)}, {"ad_unitId", event.unitId}}, event.error);
}

std::string ErrorText(const MaxSdk::ErrorInfo& error) {
    return fmt::format(
        "    errorCode:{}    msg:{}    failInfo:{}    MediatedNetworkErrorCode:{}    MediatedNetworkErrorMessage:{}",
        EnumName(error.code), error.message, error.adLoadFailureInfo, error.mediatedNetworkErrorCode,
        error.mediatedNetworkErrorMessage);
}

// The bid raises a negative eCPM to 0, but SendRevenue and the hub's event below get the revenue
// as MAX gave it.
void ReportPaidImpression(Type type, const std::string& eventName, const AdEvent& event) {
    const AdInfo& ad = event.ad;
    const TextMap parameters = BidOf(type, ad).ImpressionParameters();
    FirebaseMgr::S().CustomEventWithStruct("w_ad_imp", parameters);
    // A banner tells the hub before the revenue is counted, the other formats after.
    if (type == Type::Banner) AdReport::SendImpression(eventName, parameters);
    AdReport::SendRevenue(static_cast<float>(ad.revenue), ad.networkName, ad.adFormat);
    if (type != Type::Banner) AdReport::SendImpression(eventName, parameters);
    DataAnalysisMgr::S().CustomEventDic("appLovin_sdk_ad_revenue", ValueMap{{"revenue", NumberText(ad.revenue)},
                                                                            {"countryCode", MaxSdk::countryCode()},
                                                                            {"networkName", ad.networkName},
                                                                            {"adUnitId", event.unitId},
                                                                            {"adFormat", ad.adFormat},
                                                                            {"placement", ad.placement}});
}

}  // namespace

void ApplovinMaxFullscreenAdsHandler::Initialize(const TDAdConfig& row) {
    m_AdUnitId = row.unitIDAndroid();
    // Subscribing comes before Load, so that the first result finds a listener. The filter keeps a
    // copy of the id, so m_AdUnitId must be set by now. A second Initialize would add a second
    // subscription and double the reports.
    SubscribeToUnit(m_Format, m_AdUnitId, {this, &ApplovinMaxFullscreenAdsHandler::OnAdEvent});
    LogLine("[Initialize]:" + m_AdUnitId);
    Load();
}

// Each attempt counts as a request, retries included, so requests can outnumber fills.
void ApplovinMaxFullscreenAdsHandler::Load() {
    MaxSdk::LoadAd(m_Format, m_AdUnitId);
    LogLine("[Loading] adUnitId:" + m_AdUnitId);
    FirebaseMgr::S().CustomEventWithStruct("w_ad_request", TextMap{{"type", TypeText(type())}});
    Report("request");
}

void ApplovinMaxFullscreenAdsHandler::OnAdEvent(const Event& event) {
    switch (event.step) {
        case AdStep::Loaded: return OnLoaded(event);
        case AdStep::LoadFailed: return OnLoadFailed(event);
        case AdStep::Displayed:
            // The flag belongs to one show, so a click on the previous ad must not carry over.
            // RunSuccessCb passes it to the caller.
            m_IsClick = false;
            LogAdInfo("Displayed", event);
            return Report("displayed");
        case AdStep::Clicked:
            m_IsClick = true;
            LogAdInfo("Clicked", event);
            return Report("displayed_click");
        case AdStep::DisplayFailed: return OnDisplayFailed(event);
        case AdStep::RevenuePaid:
            LogAdInfo("RevenuePaid", event);
            return ReportPaidImpression(type(), EventName("imp"), event);
        case AdStep::Rewarded: return OnReceivedReward(event);
        case AdStep::Hidden: return OnHidden(event);
        default: return;
    }
}

void ApplovinMaxFullscreenAdsHandler::OnLoaded(const Event& event) {
    // A fill makes a waiting retry pointless, and with the counter at 0 the next failure starts
    // again from 2 seconds.
    CancelRetry();
    m_RetryAttempt = 0;
    LogAdInfo("Loaded", event);
    // The bidding group gets the unclamped figure, so a negative one still marks a unit without a
    // price. The fill event below reports it as 0.
    AdsMgr::S().UpdateGroupData(event.unitId, EcpmOf(event.ad));
    FirebaseMgr::S().CustomEventWithStruct("w_ad_fill", BidOf(type(), event.ad).FillParameters());
    Report("fill");
}

void ApplovinMaxFullscreenAdsHandler::OnLoadFailed(const Event& event) {
    // The counter goes up before it is used: the first failure shifts by 1 and waits 2 seconds,
    // the third waits 8, and the seventh waits 64 like the sixth.
    const int delay = 1 << std::min(kMaxRetryExponent, ++m_RetryAttempt);
    // This has to come before m_TimerId is overwritten, or the earlier timer could no longer be
    // cancelled and two retries might run.
    CancelRetry();
    m_TimerId = Timer::S().Post2Really({this, [this](int) { Load(); }}, delay);
    LogLine("[LoadFailed]    adUnitId:" + event.unitId + ErrorText(event.error));
    DataAnalysisMgr::S().CustomEventDic(EventName("load_failed"), LoadFailureParameters(type(), event));
}

void ApplovinMaxFullscreenAdsHandler::OnDisplayFailed(const Event& event) {
    const AdInfo& ad = event.ad;
    LogLine(fmt::format("[FailedToDisplay]    adUnitId:{}    NetworkName:{}{}", ad.adUnitId, ad.networkName,
                        ErrorText(event.error)));
    // The caller hears of the failure first, then a replacement is requested at once. The back-off
    // applies to failed loads only.
    RunFailedCb();
    Load();
    const TextMap parameters{{"type", TypeText(type())}, {"ad_unitId", ad.adUnitId}, {"network_name", ad.networkName}};
    DataAnalysisMgr::S().CustomEventDic(EventName("displayed_failed"), WithError(parameters, event.error));
}

void ApplovinMaxFullscreenAdsHandler::OnReceivedReward(const Event& event) {
    LogAdInfo("ReceivedReward", event);
    EventSystem::S().Send(SDKEventID::OnAdECPM, EcpmOf(event.ad));
    // A rewarded show succeeds here and not on closing, so a click after this point no longer
    // reaches the caller.
    RunSuccessCb();
    Report("received");
}

void ApplovinMaxFullscreenAdsHandler::OnHidden(const Event& event) {
    LogAdInfo("Hidden", event);
    // Closing a rewarded ad leaves the callbacks alone. A player who leaves early therefore
    // triggers neither, and a reward reported after closing can still be paid.
    if (isRewarded()) {
        Report("hidden");
        Load();
    } else {
        EventSystem::S().Send(SDKEventID::OnInterAdECPM, EcpmOf(event.ad));
        // An interstitial has no reward step to wait for, so its closing counts as the success.
        // The click flag is final by now.
        RunSuccessCb();
        Load();
        Report("hidden");
    }
}

void ApplovinMaxFullscreenAdsHandler::CancelRetry() {
    // -1 stands for no timer. Storing it along with the cancel makes a repeated call harmless.
    if (m_TimerId != -1) Timer::S().Cancel(std::exchange(m_TimerId, -1));
}

// Joins format and step, so a rewarded fill becomes "s_ads_reward_fill" and a failed interstitial
// load "s_ads_inter_load_failed". A change to formatWord would rename the events.
std::string ApplovinMaxFullscreenAdsHandler::EventName(std::string_view step) const {
    return fmt::format("s_ads_{}_{}", formatWord(), step);
}

void ApplovinMaxFullscreenAdsHandler::Report(std::string_view step) const {
    DataAnalysisMgr::S().CustomEvent(EventName(step));
}

void ApplovinMaxFullscreenAdsHandler::LogLine(std::string_view text) const {
    ApplovinMaxAdsTool::S().LogInfo(fmt::format("[yb]:AppLovin-{}Ad {}", formatWord(), text));
}

void ApplovinMaxFullscreenAdsHandler::LogAdInfo(std::string_view tag, const Event& event) const {
    const AdInfo& ad = event.ad;
    LogLine(fmt::format(
        "[{}]    adUnitId:{}    AdFormat:{}    AdUnitIdentifier:{}    CreativeIdentifier:{}    NetworkName:{}"
        "    NetworkPlacement:{}    Placement:{}    Revenue:{}    RevenuePrecision:{}",
        tag, event.unitId, ad.adFormat, ad.adUnitId, ad.creativeId, ad.networkName, ad.networkPlacement, ad.placement,
        NumberText(ad.revenue), ad.revenuePrecision));
}

// Only creates the banner; the adapter's ShowBanner and HideBanner control whether it is seen,
// using the same unit id.
void ApplovinMaxBannerAdsHandler::InitializeBannerAds(const TDAdConfig& row) {
    m_AdUnitId = row.unitIDAndroid();
    MaxSdk::CreateBanner(m_AdUnitId, MaxSdk::BannerPosition::BottomCenter);
    MaxSdk::SetBannerBackgroundColor(m_AdUnitId, Color(1, 1, 1, 0.2f));
    SubscribeToUnit(AdFormat::Banner, m_AdUnitId, {this, &ApplovinMaxBannerAdsHandler::OnAdEvent});
}

void ApplovinMaxBannerAdsHandler::OnAdEvent(const AdEvent& event) {
    DataAnalysisMgr& hub = DataAnalysisMgr::S();
    switch (event.step) {
        case AdStep::Loaded:
            FirebaseMgr::S().CustomEventWithStruct("w_ad_fill", BidOf(Type::Banner, event.ad).FillParameters());
            return hub.CustomEvent("s_ads_banner_fill");
        case AdStep::LoadFailed:
            // A failure is reported twice, once with the error's details and once as a bare count.
            // No retry is set, unlike for full-screen ads.
            hub.CustomEventDic("ad_load_failed", LoadFailureParameters(Type::Banner, event));
            return hub.CustomEvent("s_ads_banner_load_failed");
        case AdStep::Clicked: return hub.CustomEvent("s_ads_banner_displayed_click");
        case AdStep::Expanded: return hub.CustomEvent("s_ads_banner_expanded");
        case AdStep::Collapsed: return hub.CustomEvent("s_ads_banner_collapsed");
        case AdStep::RevenuePaid: return ReportPaidImpression(Type::Banner, "s_ads_banner_imp", event);
        default: return;
    }
}

}  // namespace Torvik
