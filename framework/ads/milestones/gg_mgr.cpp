/*
 * Measures a new player from a first start kept in Prefs and turns ad, level and withdrawal news
 * into analytics events. Init stores that start, parses the thresholds and registers for the bus
 * events; levels come in through UpdateLevelCount instead. Counts and sums also live in Prefs, so
 * they go on after a restart, and ReportReached compares the counts with the thresholds. A
 * repeating timer keeps the stored day number current.
 */
#include "framework/ads/milestones/gg_mgr.h"

#include "framework/core/event/event_system.h"
#include "framework/core/time/delayed_call.h"
#include "framework/core/time/timer.h"
#include "framework/sdk/analytics/data_analysis_define.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/sdk/sdk_event_id.h"
#include "platform/base/text/text.h"
#include "platform/base/time/clock.h"
#include "platform/host/prefs.h"

namespace Torvik {
namespace {

constexpr std::string_view kFirstStartKey = "gg_first_start_day";
constexpr std::string_view kFirstDayEndKey = "gg_first_start_day_hours";
constexpr std::string_view kVideoCountKey = "gg_ipu_firstday";
constexpr std::string_view kEcpmSumKey = "unity_ecpm_all";

constexpr std::string_view kLevelEvents[] = {DataAnalysisDefine::FirstDay_LevelEvents_FortyPercent,
                                             DataAnalysisDefine::FirstDay_LevelEvents_ThirtyFivePercent,
                                             DataAnalysisDefine::FirstDay_LevelEvents_ThirtyPercent};
constexpr std::string_view kVideoEvents[] = {DataAnalysisDefine::FirstDay_RewardVideo_FortyPercent,
                                             DataAnalysisDefine::FirstDay_RewardVideo_ThirtyFivePercent,
                                             DataAnalysisDefine::FirstDay_RewardVideo_ThirtyPercent};

constexpr float kFirstReportDelay = 5;

void ReportOnce(std::string_view event) {
    DataAnalysisMgr::S().CustomEventLifeCircleSingle(event);
}

}  // namespace

void GgMgr::Init(const Args& args) {
    // A second run would register the handlers again and parse the thresholds anew.
    if (m_Init) return;
    // Both moments are written only while no start is stored, so later launches go on measuring
    // from the first one.
    if (Prefs::GetString(kFirstStartKey).empty()) {
        const DateTime now = Clock::now();
        Milestones::StoreMoment(kFirstStartKey, now);
        Milestones::StoreMoment(kFirstDayEndKey, now.AddHours(24));
    }

    const std::vector<std::string> texts = Milestones::TextsOf(args);
    // Four texts give two levels and two video milestones. With five, 5 / 2 is 2, so the odd text
    // goes to the videos.
    m_DicConfigByCountryLevel = Milestones::Thresholds(std::span(texts).first(texts.size() / 2));
    m_DicConfigByCountryIPU = Milestones::Thresholds(std::span(texts).subspan(texts.size() / 2));

    EventSystem& bus = EventSystem::S();
    bus.Register(EngineEventID::OnRewardAdsSuccess, {this, &GgMgr::OnRewardAdsSuccess});
    bus.Register(SDKEventID::OnWithDrawTaskSuccess, {this, &GgMgr::OnWithDrawTaskSuccess});
    bus.Register(SDKEventID::OnAdECPM, {this, &GgMgr::OnAdECPM});
    StartTimeRecord();
    m_Init = true;
}

void GgMgr::ResetDailyData() {
    // Only the day number moves on here. The eCPM sum is left alone and runs on over the days.
    Milestones::AdvanceDay("gg_pass_day", GetPassDay());
}

void GgMgr::StartTimeRecord() {
    ResetDailyData();
    Timer& timer = Timer::S();
    // Cancelling the earlier timer keeps a repeated call from leaving two of them running.
    timer.Cancel(m_GameplayTimer);
    m_GameplayTimer =
        timer.Post2Really({this, &GgMgr::OnGameTimeRecord}, Milestones::kDayCheckInterval, Timer::kForever);
    // Sends the stored sum soon after the start, so a day from 1 to 7 gets its report even if no
    // ad is shown in it.
    CustomExtensions::CallWithDelay(timer, {this, &GgMgr::UpdateDailyEcpm}, kFirstReportDelay);
}

// A start 20 hours ago gives 0, one 30 hours ago gives 1, and a missing one counts as now and
// gives 0. The 9999 for a damaged start lies outside the day ranges tested below, so neither
// revenue nor a first-day withdrawal is reported then.
int GgMgr::GetPassDay() const {
    const DateTime now = Clock::now();
    const std::optional<DateTime> firstStart = Milestones::LoadMoment(kFirstStartKey, now);
    return firstStart ? (now - *firstStart).days() : 9999;
}

// A missing end counts as 24 hours from now, which gives 86400. Callers test for more than 0, so
// the -1 of a damaged end closes the first day for them. The cast clamps a far-off end instead of
// overflowing.
int GgMgr::GetPass24Hours() const {
    const DateTime now = Clock::now();
    const std::optional<DateTime> end = Milestones::LoadMoment(kFirstDayEndKey, now.AddHours(24));
    return end ? SaturatingCast<int>((*end - now).totalSeconds()) : -1;
}

void GgMgr::OnRewardAdsSuccess(int /*key*/, const Args& /*args*/) {
    // Videos after the first 24 hours, or without thresholds, do not raise the stored count.
    if (GetPass24Hours() <= 0 || m_DicConfigByCountryIPU.empty()) return;
    const int count = Prefs::GetInt(kVideoCountKey) + 1;
    Prefs::SetInt(kVideoCountKey, count);
    ReportReached(m_DicConfigByCountryIPU, count, &GgMgr::CustomEventIPU);
}

void GgMgr::CustomEventIPU(int index) {
    ReportOnce(Milestones::EventAt(kVideoEvents, index));
}

void GgMgr::OnAdECPM(int /*key*/, const Args& args) {
    // An event without arguments adds nothing, but the sum so far is still sent.
    if (!args.empty()) Prefs::SetFloat(kEcpmSumKey, Prefs::GetFloat(kEcpmSumKey) + Milestones::CountedEcpm(args[0]));
    UpdateDailyEcpm();
}

void GgMgr::UpdateDailyEcpm() {
    const int day = GetPassDay();
    // An eCPM is the price of a thousand impressions, so a sum of 2500 stands for a revenue of
    // 2.5.
    const std::string revenue = Text::FromNumber(Prefs::GetFloat(kEcpmSumKey) / 1000);
    DataAnalysisMgr& hub = DataAnalysisMgr::S();
    // Day 0 sends neither event, days 1 to 6 send both, and day 7 sends only this one.
    if (day >= 1 && day <= 7)
        hub.CustomEventDailySingleDic(DataAnalysisDefine::af_purchase, TextMap{{"purchase", revenue}});
    if (day >= 1 && day <= 6)
        hub.CustomEventDailySingleDic(DataAnalysisDefine::af_app_opened, TextMap{{"session", revenue}});
}

void GgMgr::UpdateLevelCount(int level) {
    if (GetPass24Hours() > 0) {
        if (m_DicConfigByCountryLevel.empty()) return;
        // The caller's level is stored as it is, whereas OnRewardAdsSuccess counts the videos up
        // itself.
        Prefs::SetInt("gg_level_firstday", level);
        ReportReached(m_DicConfigByCountryLevel, level, &GgMgr::CustomEventFirstDayLevel);
    }
    Prefs::SetInt("all_level_count", level);
    CustomEventAllLevel(level);
}

void GgMgr::CustomEventFirstDayLevel(int index) {
    ReportOnce(Milestones::EventAt(kLevelEvents, index));
}

void GgMgr::CustomEventAllLevel(int level) {
    // At least 10 rather than exactly 10, so a player whose level jumps from 9 to 11 is reported
    // too. Later levels call this again and rely on ReportOnce to send the event once.
    if (level >= 10) ReportOnce(DataAnalysisDefine::Pass_Level_10);
}

void GgMgr::OnWithDrawTaskSuccess(int /*key*/, const Args& /*args*/) {
    FirstDayWithdraw();
    WithdrawSuccess();
}

void GgMgr::FirstDayWithdraw() {
    // A clock set back before the first start gives a negative day, which still counts as the
    // first.
    if (GetPassDay() <= 0) ReportOnce(DataAnalysisDefine::FirstDay_withdraw_success);
}

void GgMgr::WithdrawSuccess() {
    ReportOnce(DataAnalysisDefine::Daily_withdraw_success);
}

// Reports each milestone reached so far, not just the newest. With thresholds 3, 5 and 10 and a
// count of 6, it calls `report` for indexes 0 and 1, and does so again at a count of 7. It
// therefore needs a `report` that bears repeats, as those built on ReportOnce do.
void GgMgr::ReportReached(const Milestones::Thresholds& thresholds, int count, void (GgMgr::*report)(int)) {
    int index = 0;
    for (const int threshold : thresholds.ForPlayer(m_DicConfigByCountryLevel.nativeCountry())) {
        if (threshold <= count) (this->*report)(index);
        ++index;
    }
}

}  // namespace Torvik
