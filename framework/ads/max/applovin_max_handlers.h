#pragma once

#include "framework/ads/fullscreen_ads_handler.h"
#include "platform/vendors/max/max_sdk.h"

// MAX calls back on a thread of its own. The handlers hear of it on the main thread, in the order of arrival.
namespace Torvik {

/// Keeps one full-screen ad loaded and reports each step of its life. A failed load is tried again after 2, 4 and so
/// on up to 64 seconds of real time.
class ApplovinMaxFullscreenAdsHandler : public FullscreenAdsHandler {
protected:
    using FullscreenAdsHandler::FullscreenAdsHandler;

    void Initialize(const TDAdConfig& row);
    void Load();

private:
    using Event = MaxSdk::AdEvent;

    void OnAdEvent(const Event& event);
    void OnLoaded(const Event& event);
    void OnLoadFailed(const Event& event);
    void OnDisplayFailed(const Event& event);
    void OnReceivedReward(const Event& event);
    void OnHidden(const Event& event);
    void CancelRetry();

    [[nodiscard]] AdTypeForMax type() const { return isRewarded() ? AdTypeForMax::Reward : AdTypeForMax::Inter; }
    [[nodiscard]] std::string EventName(std::string_view step) const;
    void Report(std::string_view step) const;
    void LogLine(std::string_view text) const;
    void LogAdInfo(std::string_view tag, const Event& event) const;

    /// Failed loads since the last fill.
    int m_RetryAttempt = 0;
    int m_TimerId = -1;
};

class ApplovinMaxRewardedAdsHandler final : public ApplovinMaxFullscreenAdsHandler {
public:
    ApplovinMaxRewardedAdsHandler() : ApplovinMaxFullscreenAdsHandler(AdFormat::Rewarded) {}

    void InitializeRewardedAds(const TDAdConfig& row) { Initialize(row); }
    void LoadRewardedAd() { Load(); }
};

class ApplovinMaxInterstitialAdsHandler final : public ApplovinMaxFullscreenAdsHandler {
public:
    ApplovinMaxInterstitialAdsHandler() : ApplovinMaxFullscreenAdsHandler(AdFormat::Interstitial) {}

    void InitializeInterstitialAds(const TDAdConfig& row) { Initialize(row); }
    void LoadInterstitial() { Load(); }
};

/// Places a banner and reports on it. Loading and refreshing are MAX's.
class ApplovinMaxBannerAdsHandler final : public PlatformAdsHandler {
public:
    void InitializeBannerAds(const TDAdConfig& row);

private:
    void OnAdEvent(const MaxSdk::AdEvent& event);

    std::string m_AdUnitId = "YOUR_AD_UNIT_ID";
};

}  // namespace Torvik
