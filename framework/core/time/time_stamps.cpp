/*
 * Converts between points in time and decimal counts since 1970, and counts days from a date kept
 * in the preferences. No time zone is converted on the way, so local and universal stamps of one
 * moment differ by the zone's offset. GetSecFromTimestamps measures against the local clock and
 * therefore needs a local stamp.
 */
#include "framework/core/time/time_stamps.h"

#include <stdexcept>

#include "platform/base/text/text.h"
#include "platform/base/time/clock.h"
#include "platform/base/time/date_text.h"
#include "platform/host/prefs.h"

namespace Torvik::CustomExtensions {
namespace {

constexpr std::int64_t kMillisecond = TimeSpan::kTicksPerMillisecond;
constexpr std::int64_t kSecond = TimeSpan::kTicksPerSecond;

std::int64_t TicksSince1970(DateTime time) {
    return (time - DateTime::UnixEpoch()).ticks();
}

std::string RoundedStamp(DateTime time, std::int64_t unit) {
    const std::int64_t ticks = TicksSince1970(time);
    // Division cuts towards zero, so half a unit is added on the side of the sign first. With a
    // unit of 10, 15 becomes 20 / 10 = 2, and -15 becomes -20 / 10 = -2.
    return std::to_string((ticks + (ticks < 0 ? -unit : unit) / 2) / unit);
}

}  // namespace

std::int64_t CurrentTimeMillis() {
    return CurrentTimeMillis(Clock::utcNow().ticks());
}

std::int64_t CurrentTimeMillis(std::int64_t ticks) {
    return (TimeSpan(ticks) - TimeSpan(Jan1st1970Ms)).ticks() / kMillisecond;
}

std::string GetTimeStamp() {
    return RoundedStamp(Clock::now(), kMillisecond);
}

std::string GetTimeStampSec() {
    return RoundedStamp(Clock::now(), kSecond);
}

std::string GetTimeStampUni() {
    return RoundedStamp(Clock::utcNow(), kMillisecond);
}

std::string GetTimeStampUniSec() {
    return RoundedStamp(Clock::utcNow(), kSecond);
}

std::string GetTimeStamp(DateTime time) {
    // Cuts off instead of rounding: 1.9 seconds gives 1, where GetTimeStampSec would give 2.
    return std::to_string(TicksSince1970(time) / kSecond);
}

DateTime GetTimeFromTimestamp(std::string_view timestamp) {
    const std::optional<std::int64_t> milliseconds = Text::ParseInt64(timestamp);
    if (!milliseconds) throw std::invalid_argument("Not a time stamp: " + std::string(timestamp));
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max() / kMillisecond;
    // The clamp keeps the multiplication from overflowing on a huge count.
    return DateTime::UnixEpoch() + TimeSpan(std::clamp(*milliseconds, -kMost, kMost) * kMillisecond);
}

std::int64_t GetSecFromTimestamps(std::string_view timestamp) {
    return (Clock::now() - GetTimeFromTimestamp(timestamp)).ticks() / kSecond;
}

std::string GetTimeStampAfterSec(std::string_view timestamp, int sec) {
    return RoundedStamp(GetTimeFromTimestamp(timestamp) + TimeSpan(sec * kSecond), kMillisecond);
}

int CheckIsNewDay(std::string_view dayKey) {
    constexpr int kNeverChecked = 999999;
    const DateTime today = Clock::now().date();
    const std::string stored = Prefs::GetString(dayKey);
    const std::optional<DateTime> last = ParseDate(stored);
    if (!last) {
        // Stores today even over unreadable text, so that the next check has a date to count from.
        Prefs::SetString(dayKey, ShortDate(today));
        return stored.empty() ? kNeverChecked : -1;
    }

    const int days = (today - *last).days();
    // A stored date that lies ahead is kept: with the 10th stored, a check on the 8th gives -2 and
    // writes nothing.
    if (days >= 1) Prefs::SetString(dayKey, ShortDate(today));
    return days;
}

}  // namespace Torvik::CustomExtensions
