/*
 * Declares the MAX adapter. Its public overrides take requests by ad interface, while the private
 * ones work a level lower, on a table row or a unit id, and OnSdkInitialized links the start of
 * the SDK to the setup of the ads.
 */
#pragma once

#include "framework/ads/mediation_adapter.h"

namespace Torvik {

class ApplovinMaxAdsAdapter final : public MediationAdapter {
public:
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) override;
    void PlayInterAd(OnAdShown successCallBack, Action failedCallBack, std::string_view adInterface) override;
    void ShowBanner(std::string_view adInterface) override;
    void HideBanner(std::string_view adInterface) override;
    void SetUserId(std::string_view userId) override;

private:
    void OnSdkInitialized();
    std::unique_ptr<PlatformAdsHandler> CreateHandler(const TDAdConfig& row) override;
    bool IsUnitReady(AdFormat format, const std::string& unitId) override;
    void ShowUnit(AdFormat format, const std::string& unitId) override;
};

}  // namespace Torvik
