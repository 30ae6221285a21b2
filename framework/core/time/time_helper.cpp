/*
 * Turns tick counts held as text into local times, measures spans against the local clock, and
 * tells when a refresh is due again.
 */
#include "framework/core/time/time_helper.h"

#include <stdexcept>

#include "platform/base/text/text.h"
#include "platform/base/time/clock.h"

namespace Torvik {

DateTime TimeHelper::TicksToDateTime(std::string_view target) {
    if (target.empty()) return DateTime::MinValue();
    const std::optional<std::int64_t> ticks = Text::ParseInt64(target);
    if (!ticks) throw std::invalid_argument("Not a count of ticks: " + std::string(target));
    return DateTime(*ticks);
}

std::int64_t TimeHelper::PassSecond(std::string_view target) {
    if (target.empty()) return std::numeric_limits<int>::max();
    return GetPastTime(TicksToDateTime(target)).ticks() / TimeSpan::kTicksPerSecond;
}

TimeSpan TimeHelper::GetSurplusTime(DateTime targetTime) {
    return targetTime - Clock::now();
}

TimeSpan TimeHelper::GetPastTime(DateTime targetTime) {
    return Clock::now() - targetTime;
}

bool TimeHelper::IsToday(DateTime targetTime) {
    return targetTime.date() == Clock::now().date();
}

bool TimeHelper::IsYesterday(DateTime targetTime) {
    // Compares calendar dates, not spans: at 00:01, a time of 23:59 two minutes earlier is
    // yesterday.
    return targetTime.date() == Clock::now().date().AddDays(-1);
}

bool DataRefreshTimeRecorder::needRefresh() const {
    // Strictly more: with an offset of 5 and a refresh at 100, 105 is still too early. Before the
    // first record the difference is huge, so a refresh is due.
    return m_MinRefreshOffset < Clock::realTime() - m_LastRefreshTime;
}

void DataRefreshTimeRecorder::RecordRefreshTime() {
    m_LastRefreshTime = Clock::realTime();
}

}  // namespace Torvik
