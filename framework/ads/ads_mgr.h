#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/platform_ads_adapter.h"

namespace Torvik {

/// A member of a bidding group.
struct AdsGroupInfo {
    std::string inter;
    std::string unitId;
    /// As last reported for the unit. Negative when the network has no figure.
    double ecpm = 0;
};

/// Shows ads, by the name of an ad interface (`inter`) or from a bidding group. For the main thread.
/// A request's `tag` is the caller's name for it, and the label of its analytics events. Any callback may be empty.
class AdsMgr final : public TSingleton<AdsMgr> {
public:
    static constexpr std::string_view KEY_NO_ADS = "key_noads";
    /// The level of an interstitial that is free of the cool-down.
    static constexpr int kAnyLevel = -1;

    // Init and InitAllAdData work once each, in either order.

    /// Registers the networks' adapters.
    void Init();
    void InitSupportedAdapter(const SDKConfig& config);
    void RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& adapterConfig);
    /// For when the table has been read.
    void InitAllAdData();
    /// For when it has been read again.
    void ReInitAllAdData();

    /// Builds the bidding groups from the table. Units keep their eCPM.
    void InitGroupData();
    void UpdateGroupData(std::string_view unitId, double ecpm);

    /// No interstitial up to `opneLevel`, then one in `interCd` seconds, and above `subLevel` one in `subInterCd`.
    /// A level below 1 sets no such limit.
    void SetInterCd(int opneLevel, float interCd, int subLevel, float subInterCd);
    /// The same four values, between "|". Those that are missing stay as they are.
    void InitRemoteInterCd(std::string_view remoteConfig);
    /// Every so many interstitials one comes from the bidding group.
    void SetGroupTick(int tick) { m_GroupWaitTick = tick; }
    /// Whether the cool-down allows an interstitial. It counts from the last successful show, rewarded ones included.
    [[nodiscard]] bool IsTimeShowAble(int level) const;
    void SetAdCommonCallback(Action callback) { m_AdShowCommonCallback = std::move(callback); }

    [[nodiscard]] bool IsRerwardReady(std::string_view inter) const;
    [[nodiscard]] bool IsInterReady(std::string_view inter) const;

    /// If there is no ad the player gets a toast, and neither callback runs; nor does one if the player leaves early.
    void PlayRewardAd(const std::string& tag, OnAdShown successCallBack, Action failedCallBack, std::string_view inter);
    void PlayRewardAdWithGroup(const std::string& tag, int group, OnAdShown successCallBack, Action failedCallBack);
    /// `callBack` runs only if an ad was shown, once it is closed.
    void PlayInterAd(const std::string& tag, OnAdShown callBack, int level, std::string_view inter);
    /// Alternates between the group and `inter`, by the group tick.
    void PlayInterAdWithGroup(const std::string& tag, int group, OnAdShown callBack, int level, std::string_view inter);

    void ShowBanner(std::string_view inter);
    void HideBanner(std::string_view inter);

private:
    using Group = std::vector<AdsGroupInfo>;

    /// Null if no adapter has the interface.
    [[nodiscard]] IPlatformAdsAdapter* FindAdapter(std::string_view inter) const;
    /// The first of the ready members that pay most; null if none is ready.
    [[nodiscard]] const AdsGroupInfo* HoldAuction(const Group& group, int adType) const;
    /// Reports the request, and whether the cool-down lets it pass.
    [[nodiscard]] bool AdmitInterRequest(const std::string& tag, int level) const;
    void ApologiseForNoVideo();

    // For an interface that is ready.
    void ShowReward(const std::string& tag, OnAdShown success, Action failed, std::string_view inter);
    void ShowInter(const std::string& tag, OnAdShown callBack, std::string_view inter);

    std::vector<std::unique_ptr<IPlatformAdsAdapter>> m_Adapters;
    bool m_IsInit = false;
    bool m_IsDataInit = false;
    std::map<int, Group> m_DicAdsGroup;
    /// Rewarded requests in a row that found no ad.
    int m_AdNotShowCount = 0;
    Action m_AdShowCommonCallback;
    float m_InterCd = -1;
    float m_SubInterCd = -1;
    int m_InterOpenLevel = -1;
    int m_InterSubLevel = -1;
    /// Real time.
    double m_RecordShowTime = 0;
    int m_GroupWaitTick = 2;
};

}  // namespace Torvik
