#pragma once

#include "framework/ads/milestones/milestone_rules.h"
#include "framework/core/singleton/mono_singleton.h"

namespace Torvik {

/// Reports how a new player does: levels and rewarded videos in the first 24 hours, ad revenue on each day of the first
/// week, and withdrawals. All but the revenue are reported once for an installation.
class GgMgr final : public TMonoSingleton<GgMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[SDK]/GgMgr";

    /// Works once. `args` are threshold texts: the first half for levels, the second for rewarded videos.
    void Init(const Args& args);

    void ResetDailyData();
    void StartTimeRecord();
    /// Whole days since the first start; 9999 if that is damaged.
    [[nodiscard]] int GetPassDay() const;
    /// Whole seconds left of the first 24 hours; -1 if their end is damaged.
    [[nodiscard]] int GetPass24Hours() const;
    void OnGameTimeRecord(int /*count*/) { ResetDailyData(); }

    void OnRewardAdsSuccess(int key, const Args& args);
    void CustomEventIPU(int index);

    void OnAdECPM(int key, const Args& args);
    void UpdateDailyEcpm();

    void UpdateLevelCount(int level);
    void CustomEventFirstDayLevel(int index);
    void CustomEventAllLevel(int level);

    void OnWithDrawTaskSuccess(int key, const Args& args);
    void FirstDayWithdraw();
    void WithdrawSuccess();

private:
    void ReportReached(const Milestones::Thresholds& thresholds, int count, void (GgMgr::*report)(int index));

    bool m_Init = false;
    Milestones::Thresholds m_DicConfigByCountryLevel;
    Milestones::Thresholds m_DicConfigByCountryIPU;
    int m_GameplayTimer = -1;
};

}  // namespace Torvik
