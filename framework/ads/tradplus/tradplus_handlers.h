/*
 * Declares the handlers that put TradPlus units behind the framework's ad interfaces. The shared
 * full-screen class holds the whole flow from request to report, and its two final subclasses only
 * choose the AdFormat and give Initialize a public name.
 */
#pragma once

#include "framework/ads/fullscreen_ads_handler.h"
#include "framework/ads/tradplus/tradplus_ad_info.h"
#include "platform/vendors/tradplus/tradplus_sdk.h"

namespace Torvik {

/// Requests a full-screen unit once and reports each step of its ads' lives. Reloading is TradPlus's.
class TradPlusFullscreenAdsHandler : public FullscreenAdsHandler {
protected:
    using FullscreenAdsHandler::FullscreenAdsHandler;

    // Protected, so that outside callers go through the method of the subclass that matches the
    // format.
    void Initialize(const TDAdConfig& row);

private:
    void OnAdEvent(const TradPlusSdk::AdEvent& event);
    void OnLoadFailed(const std::string& message);
    // Expects an ad already matched to this unit; OnAdEvent does the check.
    void OnAdStep(AdStep step, const TradPlusAdInfo& ad);
    void CompleteShow(const TradPlusAdInfo& ad);

    [[nodiscard]] std::string EventName(std::string_view step) const;
    void Report(std::string_view step) const;
    // Called from a single step for each format, so that one ad's revenue is not sent twice.
    void ReportPaidImpression(const TradPlusAdInfo& ad) const;
    void LogAdInfo(std::string_view tag, const TradPlusAdInfo& ad) const;
};

class TradPlusRewardedAdsHandler final : public TradPlusFullscreenAdsHandler {
public:
    TradPlusRewardedAdsHandler() : TradPlusFullscreenAdsHandler(AdFormat::Rewarded) {}

    void InitializeRewardedAds(const TDAdConfig& row) { Initialize(row); }
};

class TradPlusInterstitialAdsHandler final : public TradPlusFullscreenAdsHandler {
public:
    TradPlusInterstitialAdsHandler() : TradPlusFullscreenAdsHandler(AdFormat::Interstitial) {}

    void InitializeInterstitialAds(const TDAdConfig& row) { Initialize(row); }
};

/// Places a banner, and reports nothing.
class TradPlusBannerAdsHandler final : public PlatformAdsHandler {
public:
    void InitializeBannerAds(const TDAdConfig& row);

private:
    std::string m_AdUnitId;
};

}  // namespace Torvik
