/*
 * Adds up the eCPM of a day's ads and reports the levels that the sum reaches, one by one. Init25
 * readies the first start and the thresholds, registers OnAdECPM and starts the timer that looks
 * for a new day. The sum and the last level sent live in Prefs, so a restart resumes the day, and
 * ResetDailyData clears both when the day number grows. CustomEvent30 keeps a separate revenue
 * total that days do not touch.
 */
#include "framework/ads/milestones/taichi_mgr.h"

#include "framework/core/event/event_system.h"
#include "framework/core/time/timer.h"
#include "framework/sdk/analytics/data_analysis_define.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/sdk/firebase/firebase_mgr.h"
#include "framework/sdk/sdk_event_id.h"
#include "platform/base/time/clock.h"
#include "platform/base/time/date_text.h"
#include "platform/host/prefs.h"

namespace Torvik {
namespace {

constexpr std::string_view kFirstStartKey = "taichi_first_start_day";
constexpr std::string_view kPassDayKey = "taichi_pass_day";
constexpr std::string_view kEcpmTodayKey = "taichi_ecpm_today";
constexpr std::string_view kLevelSentKey = "taichi_ecpm_index";
constexpr std::string_view kRevenueKey = "taichi_revenue_total";

constexpr float kOneCent = 0.01f;
constexpr std::string_view kLevelEvents[] = {
    DataAnalysisDefine::AdLTV_OneDay_Top50Percent, DataAnalysisDefine::AdLTV_OneDay_Top40Percent,
    DataAnalysisDefine::AdLTV_OneDay_Top30Percent, DataAnalysisDefine::AdLTV_OneDay_Top20Percent,
    DataAnalysisDefine::AdLTV_OneDay_Top10Percent};

}  // namespace

void TaichiMgr::Init25(const Args& args) {
    if (m_Init) return;
    // Without a readable first start no day would ever end, so the count of days begins anew.
    if (!ParseDate(Prefs::GetString(kFirstStartKey))) {
        Milestones::StoreMoment(kFirstStartKey, Clock::now());
        // With a stored day of 12 left in place, the new count would clear nothing until day 13.
        // Without it, StartTimeRecord sees day 0 as new and empties the day's sum and level.
        Prefs::DeleteKey(kPassDayKey);
    }

    const std::vector<std::string> texts = Milestones::TextsOf(args);
    for (const std::string& text : texts) Log::i("[tolv]  taichi config {0}", text);
    m_DicConfigByCountry = Milestones::Thresholds(texts);

    EventSystem::S().Register(SDKEventID::OnAdECPM, {this, &TaichiMgr::OnAdECPM});
    StartTimeRecord();
    m_Init = true;
}

void TaichiMgr::ResetDailyData() {
    // The timer calls this again and again, so the values below may be cleared only on the first
    // call of a new day.
    if (!Milestones::AdvanceDay(kPassDayKey, GetPassDay())) return;
    Prefs::SetFloat(kEcpmTodayKey, 0);
    // -1 means that no level is sent yet. A 0 would make OnAdECPM skip the lowest level.
    Prefs::SetInt(kLevelSentKey, -1);
}

void TaichiMgr::StartTimeRecord() {
    ResetDailyData();
    Timer::S().Cancel(m_GameplayTimer);
    m_GameplayTimer =
        Timer::S().Post2Really({this, &TaichiMgr::OnGameTimeRecord}, Milestones::kDayCheckInterval, Timer::kForever);
}

int TaichiMgr::GetPassDay() const {
    const DateTime now = Clock::now();
    // A missing or damaged start counts as now, which gives day 0 and so never begins a new day.
    return (now - Milestones::LoadMoment(kFirstStartKey, now).value_or(now)).days();
}

void TaichiMgr::OnAdECPM(int /*key*/, const Args& args) {
    // Without thresholds the ad is not added to the day's sum either.
    if (m_DicConfigByCountry.empty() || args.empty()) return;
    const float sum = Prefs::GetFloat(kEcpmTodayKey) + Milestones::CountedEcpm(args[0]);
    Prefs::SetFloat(kEcpmTodayKey, sum);

    const int levelSent = Prefs::GetInt(kLevelSentKey, -1);
    int level = 0;
    for (const int threshold : m_DicConfigByCountry.ForPlayer()) {
        // Takes the lowest level that is reached but not yet sent. With thresholds 10, 20 and 30
        // and a first ad that brings the sum to 25, level 0 is sent now, level 1 at the next ad
        // even if that adds nothing, and level 2 once the sum is 30.
        if (level > levelSent && static_cast<float>(threshold) <= sum) {
            Prefs::SetInt(kLevelSentKey, level);
            // The report carries the threshold of the level, 10 for level 0 in that example, and
            // not the sum.
            return CustomEvent(level, threshold);
        }
        ++level;
    }
}

void TaichiMgr::CustomEvent(int index, double ecpm) {
    const std::string_view event = Milestones::EventAt(kLevelEvents, index);
    FirebaseMgr::S().CustomEventWithTaichi25(event, ecpm);
    DataAnalysisMgr::S().CustomEventWithAppsflyer(event);
}

void TaichiMgr::CustomEvent30(float revenue) {
    float total = Prefs::GetFloat(kRevenueKey) + std::max(0.0f, revenue);
    // A smaller total is only stored and waits for the next impression, also over a restart.
    if (total >= kOneCent) {
        FirebaseMgr::S().CustomEventWithTaichi30(total);
        DataAnalysisMgr::S().CustomEventWithAppsflyer(DataAnalysisDefine::Total_Ads_Revenue_001);
        // The whole total has been sent, so nothing is carried over: 0.006 and then 0.007 send
        // about 0.013 and leave 0.
        total = 0;
    }
    Prefs::SetFloat(kRevenueKey, total);
}

}  // namespace Torvik
