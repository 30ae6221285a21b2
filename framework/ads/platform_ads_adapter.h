#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/td_ad_config.h"
#include "framework/core/singleton/singleton.h"
#include "framework/sdk/config/sdk_config.h"
#include "platform/base/core/factory.h"

namespace Torvik {

/// Hears that an ad has run to its end, and whether the user clicked it.
using OnAdShown = Delegate<void(bool clicked)>;

inline constexpr std::string_view kVideoNotReadyText = "Sorry, the video is not ready yet. Please try again later.";

/// Looks after the ad unit of one ad interface.
class PlatformAdsHandler : public TSingleton<PlatformAdsHandler> {
public:
    /// The parameter "type" of analytics events.
    enum class AdTypeForMax { Banner, Inter, Reward };
};

/// An ad network as AdsMgr sees it. For the main thread.
class IPlatformAdsAdapter : public Object {
public:
    /// In file order.
    using Rows = std::vector<TDAdConfig>;

    /// False if the adapter is not to be kept.
    virtual bool InitWithConfig(const SDKConfig& /*config*/, const SDKAdapterConfig& /*adapterConfig*/) {
        return false;
    }
    virtual bool IsRewardedAdReady(std::string_view /*adInterface*/) { return false; }
    virtual void PlayAd(OnAdShown /*rewardedCallBack*/, Action /*failedCallBack*/, std::string_view /*adInterface*/) {}
    virtual bool IsInterstitialReady(std::string_view /*adInterface*/) { return false; }
    virtual void PlayInterAd(OnAdShown /*successCallBack*/, Action /*failedCallBack*/,
                             std::string_view /*adInterface*/) {}
    virtual void ShowBanner(std::string_view /*adInterface*/) {}
    virtual void HideBanner(std::string_view /*adInterface*/) {}
    virtual void SetUserId(std::string_view /*userId*/) {}
    /// Sets up the units that are not set up yet.
    virtual void InitializeAds() {}
    /// For an interface that it lacks: an error in the log, and an id that no network knows.
    virtual std::string GetAdUnitId(std::string_view adInterface);
    /// Takes this network's rows from the table anew.
    virtual void InitConfDic();

    [[nodiscard]] int platformType() const { return m_PlatformType; }
    [[nodiscard]] const Rows& dicConf() const { return m_DicConf; }
    /// Looks at the table first if there are no rows.
    const Rows& DicConf();
    void setDicConf(Rows rows) { m_DicConf = std::move(rows); }
    /// Among the rows that it holds now; null if there is none.
    [[nodiscard]] const TDAdConfig* FindRow(std::string_view adInterface) const;

protected:
    int m_PlatformType = 0;
    /// By ad interface.
    std::map<std::string, std::unique_ptr<PlatformAdsHandler>, std::less<>> m_DicHander;

private:
    Rows m_DicConf;
};

/// CreateHandler makes the adapters of AdsAdapterClasses.
Factory<IPlatformAdsAdapter> HandlerClasses(const IPlatformAdsAdapter* kind);

}  // namespace Torvik
