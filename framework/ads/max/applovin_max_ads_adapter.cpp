/*
 * Connects the shared mediation code to the MAX SDK. InitWithConfig starts the SDK and returns
 * without waiting; OnSdkInitialized follows on the main thread, and only then are the ads set up.
 * CreateHandler picks a handler by the ad type of a table row, while readiness and showing go
 * straight to MAX by unit id.
 */
#include "framework/ads/max/applovin_max_ads_adapter.h"

#include "framework/ads/max/applovin_max_ads_tool.h"
#include "framework/ads/max/applovin_max_handlers.h"
#include "platform/base/core/main_thread.h"

namespace Torvik {

bool ApplovinMaxAdsAdapter::InitWithConfig(const SDKConfig& /*config*/, const SDKAdapterConfig& adapterConfig) {
    m_PlatformType = AdPlatformType::ApplovinMax;
    const auto* record = dynamic_cast<const ApplovinMaxConfig*>(&adapterConfig);
    // The cast gives null for a record of another type, which is refused just like a disabled
    // record or one without a key.
    if (!record || !record->isEnable || record->sdk_key.empty()) return false;

    InitConfDic();
    ApplovinMaxAdsTool::S().Init();
    MaxSdk::SetSdkKey(record->sdk_key);
    // The key has to be set before this call. Returning true below means only that initialisation
    // has begun; m_IsInitSuccess turns true when the posted callback runs.
    MaxSdk::InitializeSdk([done = Action(this, &ApplovinMaxAdsAdapter::OnSdkInitialized)] { MainThread::Post(done); });
    return true;
}

void ApplovinMaxAdsAdapter::PlayInterAd(OnAdShown successCallBack, Action failedCallBack,
                                        std::string_view adInterface) {
    if (!TryShow(AdFormat::Interstitial, adInterface, std::move(successCallBack), std::move(failedCallBack))) {
        ApplovinMaxAdsTool::S().LogInfo("[yb]:AppLovin : inter ad not ready.");
    }
}

void ApplovinMaxAdsAdapter::ShowBanner(std::string_view adInterface) {
    MaxSdk::ShowBanner(GetAdUnitId(adInterface));
}

void ApplovinMaxAdsAdapter::HideBanner(std::string_view adInterface) {
    MaxSdk::HideBanner(GetAdUnitId(adInterface));
}

void ApplovinMaxAdsAdapter::SetUserId(std::string_view userId) {
    if (!userId.empty()) MaxSdk::SetUserId(userId);
}

void ApplovinMaxAdsAdapter::OnSdkInitialized() {
    m_IsInitSuccess = true;
    ApplovinMaxAdsTool::S().LogInfo("[yb]:AppLovin SDK is initialized, start loading ads");
    InitializeAds();
}

std::unique_ptr<PlatformAdsHandler> ApplovinMaxAdsAdapter::CreateHandler(const TDAdConfig& row) {
    switch (row.adType()) {
        case AdType::Banner: return Initialized(&ApplovinMaxBannerAdsHandler::InitializeBannerAds, row);
        case AdType::Interstitial:
            return Initialized(&ApplovinMaxInterstitialAdsHandler::InitializeInterstitialAds, row);
        case AdType::RewardedVideo: return Initialized(&ApplovinMaxRewardedAdsHandler::InitializeRewardedAds, row);
        // A row of another type gets no handler, so nothing is loaded for it here.
        default: return nullptr;
    }
}

bool ApplovinMaxAdsAdapter::IsUnitReady(AdFormat format, const std::string& unitId) {
    return MaxSdk::IsAdReady(format, unitId);
}

void ApplovinMaxAdsAdapter::ShowUnit(AdFormat format, const std::string& unitId) {
    MaxSdk::ShowAd(format, unitId);
}

}  // namespace Torvik
