#pragma once

#include "framework/ads/mediation_adapter.h"
#include "framework/ads/tradplus/tradplus_ad_info.h"

namespace Torvik {

class TradPlusAdsAdapter final : public MediationAdapter {
public:
    // Nothing for a text that is no JSON object; a warning as well, unless it is empty.
    static std::optional<TradPlusAdInfo> GetTradPlusAdInfo(std::string_view tpAdInfo);
    static std::optional<ConfigBean> GetConfigBean(std::string_view configBean);

    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) override;
    void PlayInterAd(OnAdShown successCallBack, Action failedCallBack, std::string_view adInterface) override;
    void ShowBanner(std::string_view adInterface) override;
    void HideBanner(std::string_view adInterface) override;

private:
    void OnSdkReady();
    std::unique_ptr<PlatformAdsHandler> CreateHandler(const TDAdConfig& row) override;
    bool IsUnitReady(AdFormat format, const std::string& unitId) override;
    void ShowUnit(AdFormat format, const std::string& unitId) override;
};

}  // namespace Torvik
