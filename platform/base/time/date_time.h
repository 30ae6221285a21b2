/*
 * Defines a length of time and a moment, each a thin wrapper around one 64-bit tick count, so
 * comparing two of a kind is comparing two integers. Hours and smaller parts of a moment are read
 * by taking its time of day as a span and asking that span; the date parts need a calendar and are
 * computed out of line. Adding or subtracting a span goes through DateTime::operator+, which keeps
 * the result in range.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace Platform {

/// A signed length of time, in ticks of 100 ns. Arithmetic saturates.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}

    // Fractions count: FromSeconds(1.5) is 15,000,000 ticks. NaN gives a zero span, and a count
    // too large gives the longest span of its sign.
    static TimeSpan FromMilliseconds(double count) { return Of(count, kTicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
    static TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
    static TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

    [[nodiscard]] constexpr std::int64_t ticks() const { return m_Ticks; }

    // The parts as a clock face shows them, each with the sign of the whole.
    [[nodiscard]] int days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
    // Division truncates toward zero: a span of -90 minutes has hours() -1 and minutes() -30.
    [[nodiscard]] int hours() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
    [[nodiscard]] int minutes() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
    [[nodiscard]] int seconds() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }
    [[nodiscard]] int milliseconds() const { return static_cast<int>(m_Ticks / kTicksPerMillisecond % 1000); }

    // The whole span in one unit, fraction included: 36 hours are 1.5 days, where days() gives 1.
    [[nodiscard]] double totalDays() const { return In(kTicksPerDay); }
    [[nodiscard]] double totalHours() const { return In(kTicksPerHour); }
    [[nodiscard]] double totalMinutes() const { return In(kTicksPerMinute); }
    [[nodiscard]] double totalSeconds() const { return In(kTicksPerSecond); }
    [[nodiscard]] double totalMilliseconds() const { return In(kTicksPerMillisecond); }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // The lowest tick count has no positive twin, so its negation saturates to the highest.
    TimeSpan operator-() const { return TimeSpan() - *this; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan Of(double count, std::int64_t unit);
    [[nodiscard]] double In(std::int64_t unit) const;

    std::int64_t m_Ticks = 0;
};

/// A moment without a time zone, in ticks of 100 ns since 0001-01-01 00:00. Arithmetic stops at the years 1 and 9999.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws std::out_of_range outside the years 1 to 9999.
    explicit DateTime(std::int64_t ticks);
    /// Throws std::out_of_range for a date or a time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    /// 1970-01-01 00:00.
    static DateTime UnixEpoch();

    [[nodiscard]] constexpr std::int64_t ticks() const { return m_Ticks; }
    [[nodiscard]] int year() const;
    /// From 1.
    [[nodiscard]] int month() const;
    /// Of the month, from 1.
    [[nodiscard]] int day() const;
    [[nodiscard]] int hour() const { return timeOfDay().hours(); }
    [[nodiscard]] int minute() const { return timeOfDay().minutes(); }
    [[nodiscard]] int second() const { return timeOfDay().seconds(); }
    [[nodiscard]] int millisecond() const { return timeOfDay().milliseconds(); }
    /// 0 is Sunday.
    [[nodiscard]] int dayOfWeek() const;
    /// From 1.
    [[nodiscard]] int dayOfYear() const;
    /// The midnight that began this day.
    [[nodiscard]] DateTime date() const { return *this - timeOfDay(); }
    // Ticks are never negative, so the remainder runs from midnight up to one tick before the
    // next.
    [[nodiscard]] TimeSpan timeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::kTicksPerDay); }

    // A day is exactly 24 hours here, since a moment knows no zone and no daylight saving.
    [[nodiscard]] DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    [[nodiscard]] DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    [[nodiscard]] DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    [[nodiscard]] DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    [[nodiscard]] DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    // Both counts lie between 0 and about 3.2e18, so the difference cannot overflow.
    TimeSpan operator-(DateTime earlier) const { return TimeSpan(m_Ticks - earlier.m_Ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    // From 0 to the last tick of the year 9999; the constructors throw rather than store anything
    // else.
    std::int64_t m_Ticks = 0;
};

}  // namespace Platform
