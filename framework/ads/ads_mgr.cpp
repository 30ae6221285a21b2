/*
 * Picks an adapter for each ad request, shows the ad through it and reports the steps to
 * analytics. Init registers the enabled adapters and InitAllAdData starts them; in the reverse
 * order the latter would start nothing and still count as done. A request names its ad by `inter`,
 * which FindAdapter resolves to an adapter, while a group request first holds an auction among the
 * group's members. Rewarded ads and interstitials share m_RecordShowTime, from which the
 * interstitial cool-down runs.
 */
#include "framework/ads/ads_mgr.h"

#include "framework/ads/classes.h"
#include "framework/core/log/log.h"
#include "framework/core/util/helper.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/ui/panels/float_message.h"
#include "platform/base/text/text.h"
#include "platform/base/time/clock.h"
#include "platform/engine/game_time.h"
#include "platform/host/prefs.h"

namespace Torvik {
namespace {

constexpr std::string_view kInterCountKey = "inter_ads_count";
constexpr int kMissesThatBlameTheNetwork = 15;
constexpr double kClickPauseSeconds = 5;

void Report(std::string_view event, const std::string& tag) {
    DataAnalysisMgr::S().CustomEvent(event, tag);
}

/// An impatient player's taps count as one.
void ReportRewardClick(const std::string& tag) {
    // Each tag has its own pause, so a tap on one offer does not silence another.
    const std::string key = "reward_event_time_" + tag;
    // Text that is not a number counts as tick 0, long past, so the click is reported.
    const TimeSpan pauseEnd(Text::ParseInt64(Prefs::GetString(key)).value_or(0));
    const DateTime now = Clock::now();
    // A tap is dropped while at least one second of the pause is left. After a tap at 0 s the
    // pause ends at 5 s: one at 3 s is dropped, one at 4.5 s is reported and starts a new pause.
    if ((pauseEnd - TimeSpan(now.ticks())).totalSeconds() >= 1) return;
    Prefs::SetString(key, std::to_string(now.AddSeconds(kClickPauseSeconds).ticks()));
    Report("s_ads_reward_click", tag);
}

/// Null, with the reason in the log, if there is no such adapter.
std::unique_ptr<IPlatformAdsAdapter> CreateAdapter(std::string_view className) {
    if (auto adapter = AdsAdapterClasses().Create(className)) return adapter;
    // Decides only how the failure is logged: an error if the name is known as an SDK adapter, a
    // warning if it is known nowhere. The adapter made here is discarded.
    if (SDKAdapterRegistry().Create(className)) {
        Log::e("PlatformAds Adapter Create Failed:{0}", className);
    } else {
        Log::w("Not Support PlatformAds:{0}", className);
    }
    return nullptr;
}

int LevelOf(float field) {
    // Anything below 1 becomes -1, which IsTimeShowAble reads as no such level being set.
    return field >= 1 ? SaturatingCast<int>(field) : -1;
}

}  // namespace

void AdsMgr::Init() {
    // The flag is set before the work, so a first call that finds no config still uses up the only
    // run.
    if (std::exchange(m_IsInit, true)) return;
    if (const auto config = SDKConfig::TryS()) InitSupportedAdapter(*config);
    Log::i("Init[AdsMgr]");
}

void AdsMgr::InitSupportedAdapter(const SDKConfig& config) {
    if (!config.adsConfig.isEnable) return Log::w("Ads System Is Not Enable.");
    // The order sets the precedence: FindAdapter searches from the back, so the TradPlus adapter
    // wins if both have a row for the same `inter`.
    RegisterAdapter(config, config.adsConfig.applovinMaxConfig);
    RegisterAdapter(config, config.adsConfig.tradPlusConfig);
}

void AdsMgr::RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) {
    if (!adapterConfig.isEnable) return;
    const std::string_view className = adapterConfig.adapterClassName();
    std::unique_ptr<IPlatformAdsAdapter> adapter = CreateAdapter(className);
    if (!adapter) return;
    // An adapter that fails here is destroyed on return, so m_Adapters holds only initialised
    // ones.
    if (!adapter->InitWithConfig(config, adapterConfig)) {
        return Log::w("Failed Register PlatformAdsAdapter:{0}", className);
    }
    m_Adapters.push_back(std::move(adapter));
    Log::i("Success Register PlatformAdsAdapter:{0}", className);
}

void AdsMgr::InitAllAdData() {
    if (std::exchange(m_IsDataInit, true)) return;
    for (const auto& adapter : m_Adapters) adapter->InitializeAds();
    InitGroupData();
}

void AdsMgr::ReInitAllAdData() {
    for (const auto& adapter : m_Adapters) {
        // The adapter rebuilds its configuration before it starts its ads again. Unlike
        // InitAllAdData, this runs at every call.
        adapter->InitConfDic();
        adapter->InitializeAds();
    }
    InitGroupData();
    Log::i("[tolv] ReInitAllAdData");
}

void AdsMgr::InitGroupData() {
    // The table rows carry no current price, so the known ones are set aside by unit before the
    // groups are cleared. A unit without one starts at 0, the map's default.
    std::map<std::string, double> ecpmOfUnit;
    for (const auto& [number, group] : m_DicAdsGroup) {
        for (const AdsGroupInfo& member : group) ecpmOfUnit[member.unitId] = member.ecpm;
    }
    m_DicAdsGroup.clear();
    for (const TDAdConfig& row : TDAdConfigTable::dataList()) {
        m_DicAdsGroup[row.group()].push_back({row.adInterface(), row.unitIDAndroid(), ecpmOfUnit[row.unitIDAndroid()]});
    }
}

void AdsMgr::UpdateGroupData(std::string_view unitId, double ecpm) {
    // A price can arrive before the groups are built; without this it would find no member and be
    // lost.
    if (m_DicAdsGroup.empty()) InitGroupData();
    for (auto& [number, group] : m_DicAdsGroup) {
        for (AdsGroupInfo& member : group) {
            // The search goes on after a match, because the same unit may stand in several groups.
            if (member.unitId == unitId) member.ecpm = ecpm;
        }
    }
}

void AdsMgr::SetInterCd(int opneLevel, float interCd, int subLevel, float subInterCd) {
    m_InterOpenLevel = opneLevel;
    m_InterCd = interCd;
    m_InterSubLevel = subLevel;
    m_SubInterCd = subInterCd;
}

void AdsMgr::InitRemoteInterCd(std::string_view remoteConfig) {
    if (remoteConfig.empty()) return;
    Log::i("tolv inter config {0}", remoteConfig);
    const std::vector<float> fields = Helper::String2ListFloat(remoteConfig, "|");
    // With "3|60|10|30", levels up to 3 get no interstitial, levels 4 to 10 a cool-down of 60, and
    // levels from 11 one of 30. Fields that are absent leave the present values in place.
    if (fields.size() > 0) m_InterOpenLevel = LevelOf(fields[0]);
    if (fields.size() > 1) m_InterCd = fields[1];
    if (fields.size() > 2) m_InterSubLevel = LevelOf(fields[2]);
    if (fields.size() > 3) m_SubInterCd = fields[3];
    if (fields.size() < 4) Log::w("The interstitial cool-down has fewer than four fields: {0}", remoteConfig);
}

bool AdsMgr::IsTimeShowAble(int level) const {
    // Passes over both the opening level and the cool-down.
    if (level == kAnyLevel) return true;
    if (m_InterOpenLevel >= 1 && level <= m_InterOpenLevel) return false;
    const float coolDown = m_InterSubLevel >= 1 && level > m_InterSubLevel ? m_SubInterCd : m_InterCd;
    return Time::realtimeSinceStartup() - m_RecordShowTime >= coolDown;
}

bool AdsMgr::IsRerwardReady(std::string_view inter) const {
    IPlatformAdsAdapter* adapter = FindAdapter(inter);
    return adapter && adapter->IsRewardedAdReady(inter);
}

bool AdsMgr::IsInterReady(std::string_view inter) const {
    IPlatformAdsAdapter* adapter = FindAdapter(inter);
    return adapter && adapter->IsInterstitialReady(inter);
}

void AdsMgr::PlayRewardAd(const std::string& tag, OnAdShown successCallBack, Action failedCallBack,
                          std::string_view inter) {
    ReportRewardClick(tag);
    // This return and the next call neither callback; the player only sees a message. An `inter`
    // without an adapter does not count as a miss in m_AdNotShowCount either.
    if (!FindAdapter(inter)) return FloatMessage::S().ShowMsg("Sorry, the video is not ready yet. code: -1");
    if (!IsRerwardReady(inter)) return ApologiseForNoVideo();
    ShowReward(tag, std::move(successCallBack), std::move(failedCallBack), inter);
}

void AdsMgr::PlayRewardAdWithGroup(const std::string& tag, int group, OnAdShown successCallBack,
                                   Action failedCallBack) {
    if (!m_DicAdsGroup.contains(group)) return FloatMessage::S().ShowMsg("Sorry, the video is not ready yet. code: -2");
    ReportRewardClick(tag);
    const AdsGroupInfo* winner = HoldAuction(m_DicAdsGroup.at(group), AdType::RewardedVideo);
    if (!winner) return ApologiseForNoVideo();
    ShowReward(tag, std::move(successCallBack), std::move(failedCallBack), winner->inter);
}

void AdsMgr::PlayInterAd(const std::string& tag, OnAdShown callBack, int level, std::string_view inter) {
    // The admission comes first because it also reports the request, which is therefore counted
    // even if no adapter knows `inter`.
    if (!AdmitInterRequest(tag, level) || !FindAdapter(inter)) return;
    Log::i("tolv tradplus {0}", inter);
    if (!IsInterReady(inter)) return;
    Log::i("tolv tradplus 2 {0}", inter);
    ShowInter(tag, std::move(callBack), inter);
}

void AdsMgr::PlayInterAdWithGroup(const std::string& tag, int group, OnAdShown callBack, int level,
                                  std::string_view inter) {
    const std::int64_t shown = Prefs::GetInt(kInterCountKey);
    // With a wait of 3, the auction is held when 0, 3, 6 and so on interstitials have been shown,
    // and other requests go to `inter`. A wait of 0 would divide by zero, so the count itself is
    // used and only a count of 0 leads to the auction.
    const std::int64_t remainder = m_GroupWaitTick == 0 ? shown : shown % m_GroupWaitTick;
    if (remainder != 0) return PlayInterAd(tag, std::move(callBack), level, inter);

    if (!m_DicAdsGroup.contains(group)) return Log::e("[tolv] Sorry, the video is not ready yet. code: -2");
    if (!AdmitInterRequest(tag, level)) return;
    if (const AdsGroupInfo* winner = HoldAuction(m_DicAdsGroup.at(group), AdType::Interstitial)) {
        ShowInter(tag, std::move(callBack), winner->inter);
    }
}

void AdsMgr::ShowBanner(std::string_view inter) {
    if (IPlatformAdsAdapter* adapter = FindAdapter(inter)) adapter->ShowBanner(inter);
}

void AdsMgr::HideBanner(std::string_view inter) {
    if (IPlatformAdsAdapter* adapter = FindAdapter(inter)) adapter->HideBanner(inter);
}

IPlatformAdsAdapter* AdsMgr::FindAdapter(std::string_view inter) const {
    // Searches from the adapter registered last. The pointer is borrowed, as m_Adapters keeps the
    // ownership, and is null if no adapter has a row.
    const auto found = std::find_if(m_Adapters.rbegin(), m_Adapters.rend(),
                                    [inter](const auto& adapter) { return adapter->FindRow(inter) != nullptr; });
    return found == m_Adapters.rend() ? nullptr : found->get();
}

const AdsGroupInfo* AdsMgr::HoldAuction(const Group& group, int adType) const {
    const bool forInterstitial = adType == AdType::Interstitial;
    const AdsGroupInfo* winner = nullptr;
    // Below the lowest possible bid of 0, so a ready member without a price can still win.
    double best = -1;
    for (const AdsGroupInfo& member : group) {
        const double bid = std::max(0.0, member.ecpm);
        // Only ready members compete, and a tie stays with the earlier one: of ready bids 0, 2.5
        // and 2.5 the second wins.
        const bool leads = (forInterstitial ? IsInterReady(member.inter) : IsRerwardReady(member.inter)) && bid > best;
        if (leads) {
            winner = &member;
            best = bid;
        }
        if (forInterstitial) {
            Log::i("[tolv] tradplus - max 竞价 {0}{1} ecpm {2}", leads ? "" : "ready? ", member.inter,
                   leads ? best : member.ecpm);
        }
    }
    // Points into the group itself, so it must be used before InitGroupData rebuilds the groups.
    return winner;
}

bool AdsMgr::AdmitInterRequest(const std::string& tag, int level) const {
    const bool admitted = IsTimeShowAble(level);
    Report(admitted ? "s_ads_inter_cilck" : "s_ads_in_remote_cd", tag);
    return admitted;
}

void AdsMgr::ApologiseForNoVideo() {
    // Misses 1 to 14 get the plain text, and from the 15th on the player is told to check the
    // network. ShowReward sets the count back.
    FloatMessage::S().ShowMsg(++m_AdNotShowCount < kMissesThatBlameTheNetwork
                                  ? kVideoNotReadyText
                                  : "Sorry, the video is not ready yet. Please check your network.");
}

void AdsMgr::ShowReward(const std::string& tag, OnAdShown success, Action failed, std::string_view inter) {
    // Holds copies of the tag and the callback, since the ad may end after this call has returned.
    const auto onReward = [=, this](bool clicked) {
        // A rewarded ad restarts the cool-down too, so an interstitial does not follow close
        // behind it.
        m_RecordShowTime = Time::realtimeSinceStartup();
        success(clicked);
        Report("s_ads_reward_success", tag);
    };
    const auto onFailure = [=] {
        failed();
        Report("s_ads_reward_failed", tag);
    };
    Report("s_ads_reward_ready", tag);
    // The adapter is not checked again: both callers get here only with an `inter` for which
    // FindAdapter has just found one.
    FindAdapter(inter)->PlayAd(onReward, onFailure, inter);
    m_AdNotShowCount = 0;
}

void AdsMgr::ShowInter(const std::string& tag, OnAdShown callBack, std::string_view inter) {
    const auto onClosed = [=, this](bool clicked) {
        m_RecordShowTime = Time::realtimeSinceStartup();
        callBack(clicked);
        Report("s_ads_inter_success", tag);
        // Counts only interstitials that were shown to the end, so a failed one does not move the
        // turn in PlayInterAdWithGroup.
        Prefs::SetInt(kInterCountKey, Prefs::GetInt(kInterCountKey) + 1);
    };
    // A failure is only reported; callBack is not told of it.
    const auto onFailure = [tag] { Report("s_ads_inter_falied", tag); };
    Report("s_ads_inter_ready", tag);
    FindAdapter(inter)->PlayInterAd(onClosed, onFailure, inter);
}

}  // namespace Torvik
