#pragma once

#include "framework/ads/milestones/milestone_rules.h"
#include "framework/core/singleton/mono_singleton.h"

namespace Torvik {

/// Reports what a player's ads are worth: five levels of a day's eCPM sum, and every cent of revenue. Its days are
/// spans of 24 hours from the first start.
class TaichiMgr final : public TMonoSingleton<TaichiMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[SDK]/TaichiMgr";

    /// Works once. `args` are the threshold texts of the five levels, the lowest first.
    void Init25(const Args& args);

    /// Empties the day's sum if a new day has begun.
    void ResetDailyData();
    void StartTimeRecord();
    [[nodiscard]] int GetPassDay() const;
    void OnGameTimeRecord(int /*count*/) { ResetDailyData(); }

    /// Reports at most one level for each ad.
    void OnAdECPM(int key, const Args& args);
    void CustomEvent(int index, double ecpm);
    /// Counts the revenue of one impression. It needs no Init25.
    void CustomEvent30(float revenue);

private:
    bool m_Init = false;
    Milestones::Thresholds m_DicConfigByCountry;
    int m_GameplayTimer = -1;
};

}  // namespace Torvik
