// The hub's events that depend on the install day, or on what has been sent before.

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/time/time_stamps.h"
#include "framework/sdk/analytics/data_analysis_define.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "platform/base/text/text.h"
#include "platform/base/time/clock.h"
#include "platform/host/prefs.h"

namespace Torvik {
namespace {

using namespace DataAnalysisDefine;

// The ticks stored under this key are what the install day is counted from, so renaming it would
// start every existing install again at day 0.
constexpr std::string_view kInstallTicksKey = "key_install1027";
constexpr int kMaxInstallDays = 30;
// Default for a key that holds no day yet. It can't be 0, because 0 is the real first day and
// would look already claimed.
constexpr int kNoDay = -1;
// Keep this in ascending order: OnAnalysisTimeTickForEvent looks minutes up by binary search.
constexpr int kAnalysisLifeFocusMins[] = {1, 2, 3, 5, 10, 20, 30, 60, 120};

// An empty label becomes a null Value, which AppsflyerDataAdapter::CustomEvent leaves out instead
// of sending an empty description.
Value LabelOf(std::string_view text) {
    return text.empty() ? Value() : Value(text);
}

template <class Suffix>
std::string KeyOf(std::string_view name, const Suffix& suffix) {
    return fmt::format("{}{}", name, suffix);
}

/// Marks the key for this install; false if it was already.
bool ClaimInstall(std::string_view key) {
    // An empty key would be one mark shared by unrelated events, so it claims nothing.
    if (key.empty() || Prefs::GetInt(key) > 0) return false;
    Prefs::SetInt(key, 1);
    return true;
}

}  // namespace

// Must succeed before any method that uses the install day or its two texts. The first run stores
// the current ticks; later runs read them back.
bool DataAnalysisMgr::ReadInstallDays() {
    std::string stored = Prefs::GetString(kInstallTicksKey);
    if (stored.empty()) {
        stored = std::to_string(Clock::now().ticks());
        Prefs::SetString(kInstallTicksKey, stored);
        Prefs::SetString(FIRST_INSTALL_TIME, stored);
        Prefs::Save();
    }

    const std::optional<std::int64_t> ticks = Text::ParseInt64(stored);
    // The range is checked before a DateTime is built from the ticks. On false the three day
    // members keep their earlier values.
    if (!ticks || *ticks < 0 || *ticks > DateTime::MaxValue().ticks()) return false;
    m_InstallDays = (Clock::now().date() - DateTime(*ticks)).days();
    m_InstallDaysString = std::to_string(m_InstallDays);
    // On day 45 the plain text is "45" and this one "30", so labels built from it stop growing
    // after day 30.
    m_InstallDaysStringMax = std::to_string(std::min(m_InstallDays, kMaxInstallDays));
    return true;
}

void DataAnalysisMgr::SendColdStartEvents(int /*tick*/) {
    CustomEventWithAppsflyer("AppStart", "coldLa");
    CustomEventDailySingle("Retain");
    // The day is in both key and label: day 3 claims "RetainDailyRetain_3" and sends the label
    // "Retain_3_3". From day 30 on the key stays the same, but ClaimToday compares the uncapped
    // day, so the event still goes out daily.
    CustomEventDailySingle("RetainDaily", "Retain_" + m_InstallDaysStringMax, true);
    CustomEventExtension();
}

// The key joins event and label, so the same event with another label is still sent. The mark
// lives in m_SingleEventMap, not in Prefs.
void DataAnalysisMgr::CustomEventSingleton(std::string_view eventID, std::string_view label) {
    if (m_SingleEventMap.insert(KeyOf(eventID, label)).second) CustomEventWithAppsflyer(eventID, LabelOf(label));
}

// Only the event ID is claimed, so once one label has been sent, a different label for that event
// is dropped.
void DataAnalysisMgr::CustomEventLifeCircleSingle(std::string_view eventID, std::string_view label) {
    if (ClaimInstall(eventID)) CustomEventWithAppsflyer(eventID, LabelOf(label));
}

void DataAnalysisMgr::CustomEventDicLifeCircleSingle(std::string_view eventID, const TextMap& dic) {
    if (ClaimInstall(eventID)) CustomEventDic(eventID, dic);
}

// On day 4 the label "Retain" becomes "Retain_4", and an empty label becomes just "4".
void DataAnalysisMgr::CustomEventWithDate(std::string_view eventID, std::string_view label, bool max) {
    const std::string& day = max ? m_InstallDaysStringMax : m_InstallDaysString;
    CustomEventWithAppsflyer(eventID, LabelOf(label.empty() ? day : fmt::format("{}_{}", label, day)));
}

// Each pair of event and label has its own daily claim, stored under the joined text.
void DataAnalysisMgr::CustomEventDailySingle(std::string_view eventID, std::string_view label, bool max) {
    if (ClaimToday(KeyOf(eventID, label))) CustomEventWithDate(eventID, label, max);
}

// The claim uses the bare event ID, the same key that CustomEventDailySingle uses for an empty
// label, so the two block each other for one event.
void DataAnalysisMgr::CustomEventDailySingleDic(std::string_view eventID, const TextMap& dic) {
    if (ClaimToday(eventID)) CustomEventDic(eventID, dic);
}

bool DataAnalysisMgr::ClaimToday(std::string_view key) const {
    // Only an equal day blocks; any other stored day, earlier or later, lets the claim through.
    if (Prefs::GetInt(key, kNoDay) == m_InstallDays) return false;
    Prefs::SetInt(key, m_InstallDays);
    Prefs::Save();
    return true;
}

// Tells the first call on a new day from the rest, and always stores the day. Calls on days 0, 0
// and 2 give false, false and true: the very first has no earlier day to report on.
bool DataAnalysisMgr::EnterToday(std::string_view key) const {
    const int lastDay = Prefs::GetInt(key, kNoDay);
    Prefs::SetInt(key, m_InstallDays);
    return lastDay != kNoDay && lastDay != m_InstallDays;
}

void DataAnalysisMgr::CheckRetention(bool /*isPauseCheck*/) {
    if (Prefs::GetInt(HAS_RETENTION) != 0) return;
    const std::string firstCheck = Prefs::GetString(FIRST_INSTALL_TIMESTAMP);
    // The first check only sets the starting point; there is nothing to compare it with yet.
    if (firstCheck.empty()) {
        Prefs::SetString(FIRST_INSTALL_TIMESTAMP, CustomExtensions::GetTimeStampUni());
        return;
    }
    // Dates count, not hours, and the difference must be exactly 1. On 0 a later check may still
    // send; on 2 or more nothing is sent.
    if ((Clock::utcNow().date() - CustomExtensions::GetTimeFromTimestamp(firstCheck).date()).days() != 1) return;

    CustomEventSingleton(W_RETENTION, "7");
    CustomEventSingleton("Day1 Retention", "7");
    CustomEventSingleton(DAY1_RETENTION, "7");
    Prefs::SetInt(HAS_RETENTION, 1);
}

void DataAnalysisMgr::OnAnalysisTimeTickForEvent(int minutes) {
    // Only exact marks count: minute 10 sends "life_time_minute_10" once per install, minute 11
    // sends nothing.
    if (std::ranges::binary_search(kAnalysisLifeFocusMins, minutes)) {
        CustomEventLifeCircleSingle(KeyOf("life_time_minute_", minutes));
    }
}

void DataAnalysisMgr::CustomEventExtension() {
    RecordLogIn5Days(5);
    RecordLogOut7Days(7);
    RecordLog5In1Day(5);
    RecordLogOnLineTimeDaily(10);
    // The Record methods change their counters without saving, so one save here covers them all.
    Prefs::Save();
}

// Counts the starts on days before `days`, then reports the total once, at the first start after
// that. With 6 starts on days 0 to 4, a start on day 8 sends "6" and is not counted itself.
void DataAnalysisMgr::RecordLogIn5Days(int days) {
    const std::string key = KeyOf(LOGIN_COUNT_INDAY, days);
    const int starts = Prefs::GetInt(key);
    if (m_InstallDays < days) {
        // The event's own key holds the counter, which is why the sent mark needs the "_sent"
        // suffix.
        Prefs::SetInt(key, starts + 1);
    } else if (ClaimInstall(key + "_sent")) {
        CustomEventWithAppsflyer(key, std::to_string(starts));
    }
}

void DataAnalysisMgr::RecordLogOut7Days(int days) {
    // Strictly greater: with 7 the first day that can send is day 8.
    if (m_InstallDays > days) CustomEventLifeCircleSingle(KeyOf(LOGIN_OUTDAY, days));
}

// Reports a day with at least `starts` starts, but only at the first start of a later day. Five
// starts on day 2 leave the counter at 4; the first start on day 3 makes it 5, sends the label
// "3", and stores 0.
void DataAnalysisMgr::RecordLog5In1Day(int starts) {
    const std::string key = KeyOf(LOGIN_DAILY_COUNT, starts);
    const std::string counterKey = KeyOf("Log__Daily_Times", starts);
    // The default of -1 makes the first start ever store 0, so the counter always holds one less
    // than the day's starts.
    int earlierStarts = Prefs::GetInt(counterKey, -1) + 1;
    if (EnterToday(key)) {
        if (earlierStarts >= starts) CustomEventWithDate(key, {}, true);
        earlierStarts = 0;
    }
    Prefs::SetInt(counterKey, earlierStarts);
}

void DataAnalysisMgr::RecordLogOnLineTimeDaily(int minutes) {
    const std::string key = KeyOf(LOGIN_DAILY_TIMES, minutes);
    if (!EnterToday(key)) return;
    // The bare key holds the running total and the key with the suffix holds the last day seen.
    // The total is judged and reset only when a new day is entered, so the label carries the new
    // day.
    if (Prefs::GetInt(LOGIN_DAILY_TIMES) > minutes) CustomEventWithDate(key, {}, true);
    Prefs::SetInt(LOGIN_DAILY_TIMES, 0);
}

}  // namespace Torvik
