#pragma once

#include "framework/ads/platform_ads_adapter.h"
#include "platform/vendors/ad_units/ad_units.h"

namespace Torvik {

/// The shape of both networks' adapters: once the SDK is ready, a handler for each row.
class MediationAdapter : public IPlatformAdsAdapter {
public:
    bool IsRewardedAdReady(std::string_view adInterface) override;
    void PlayAd(OnAdShown rewardedCallBack, Action failedCallBack, std::string_view adInterface) override;
    bool IsInterstitialReady(std::string_view adInterface) override;
    void InitializeAds() override;

protected:
    /// Shows the interface's ad. If it is not ready, `failed` runs at once and the result is false.
    bool TryShow(AdFormat format, std::string_view adInterface, OnAdShown success, Action failed);

    /// A handler that has begun to load; null for a format that the network does not serve.
    virtual std::unique_ptr<PlatformAdsHandler> CreateHandler(const TDAdConfig& row) = 0;
    virtual bool IsUnitReady(AdFormat format, const std::string& unitId) = 0;
    virtual void ShowUnit(AdFormat format, const std::string& unitId) = 0;

    template <class Handler>
    static std::unique_ptr<Handler> Initialized(void (Handler::*initialize)(const TDAdConfig&), const TDAdConfig& row) {
        auto handler = std::make_unique<Handler>();
        ((*handler).*initialize)(row);
        return handler;
    }

    bool m_IsInitSuccess = false;
};

}  // namespace Torvik
