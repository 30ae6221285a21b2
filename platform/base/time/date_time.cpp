/*
 * Does the arithmetic behind spans and moments, both kept as a count of ticks. Calendar questions
 * go through std::chrono: the ticks become a whole day counted from 1970, and chrono splits that
 * into year, month and day. Spans saturate on overflow, and adding a span to a moment clamps the
 * result, while building a moment from numbers out of range throws.
 */
#include "platform/base/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Platform {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kDaysInAll = 3'652'059;
// The last tick of 9999-12-31; one more would begin the year 10000.
constexpr std::int64_t kMaxTicks = kDaysInAll * TimeSpan::kTicksPerDay - 1;

std::chrono::sys_days DayOf(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

int Checked(int value, int least, int most) {
    if (value < least || value > most) throw std::out_of_range("There is no such date or time");
    return value;
}

}  // namespace

TimeSpan TimeSpan::Of(double count, std::int64_t unit) {
    const double ticks = count * static_cast<double>(unit);
    if (std::isnan(ticks)) return {};
    // Converting a double this large to an integer is undefined, so it is caught first; infinities
    // end here too.
    if (std::abs(ticks) >= 0x1p63) return TimeSpan(ticks > 0 ? Limits::max() : Limits::min());
    // Apart, because a double cannot hold every tick of a span of decades.
    const double whole = std::trunc(count);
    return TimeSpan(static_cast<std::int64_t>(whole) * unit) +
           TimeSpan(std::llround((count - whole) * static_cast<double>(unit)));
}

double TimeSpan::In(std::int64_t unit) const {
    return static_cast<double>(m_Ticks) / static_cast<double>(unit);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum can overflow only when both signs agree, so the sign of one tells which limit was
    // passed.
    if (__builtin_add_overflow(m_Ticks, other.m_Ticks, &sum)) sum = m_Ticks < 0 ? Limits::min() : Limits::max();
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t rest = 0;
    // Overflow needs opposite signs here, with 0 counting as positive: 0 minus the lowest value
    // gives the highest.
    if (__builtin_sub_overflow(m_Ticks, other.m_Ticks, &rest)) rest = m_Ticks < 0 ? Limits::min() : Limits::max();
    return TimeSpan(rest);
}

DateTime::DateTime(std::int64_t ticks) : m_Ticks(ticks) {
    if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("The date is not within the years 1 to 9999");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const auto inMonth = std::chrono::year(Checked(year, 1, 9999)) / Checked(month, 1, 12);
    // The month is checked before its last day is worked out, so 29 February passes in 2024 and
    // throws in 2023.
    const auto lastDay = static_cast<int>(static_cast<unsigned>((inMonth / std::chrono::last).day()));
    const std::chrono::sys_days midnight = inMonth / Checked(day, 1, lastDay);
    m_Ticks = (midnight.time_since_epoch().count() + kDaysBeforeUnixEpoch) * TimeSpan::kTicksPerDay +
              Checked(hour, 0, 23) * TimeSpan::kTicksPerHour + Checked(minute, 0, 59) * TimeSpan::kTicksPerMinute +
              Checked(second, 0, 59) * TimeSpan::kTicksPerSecond +
              Checked(millisecond, 0, 999) * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::MaxValue() {
    return DateTime(kMaxTicks);
}

DateTime DateTime::UnixEpoch() {
    return DateTime(kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay);
}

int DateTime::year() const {
    return static_cast<int>(std::chrono::year_month_day(DayOf(m_Ticks)).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(m_Ticks)).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(m_Ticks)).day()));
}

int DateTime::dayOfWeek() const {
    return static_cast<int>(std::chrono::weekday(DayOf(m_Ticks)).c_encoding());
}

int DateTime::dayOfYear() const {
    // 1 February is 31 days after 1 January, which makes it day 32.
    return (*this - DateTime(year(), 1, 1)).days() + 1;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Clamping first keeps the constructor from throwing.
    return DateTime(std::clamp<std::int64_t>((TimeSpan(m_Ticks) + span).ticks(), 0, kMaxTicks));
}

}  // namespace Platform
