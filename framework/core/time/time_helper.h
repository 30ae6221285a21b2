#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "framework/core/prelude.h"
#include "platform/base/time/date_time.h"

namespace Torvik {

/// All times are those of the local clock.
namespace TimeHelper {

/// The empty text is the earliest time. Throws std::logic_error for a text that is no count of ticks.
DateTime TicksToDateTime(std::string_view target);
/// Whole seconds since that count of ticks; the largest int for the empty text.
std::int64_t PassSecond(std::string_view target);
TimeSpan GetSurplusTime(DateTime targetTime);
TimeSpan GetPastTime(DateTime targetTime);
bool IsToday(DateTime targetTime);
bool IsYesterday(DateTime targetTime);

}  // namespace TimeHelper

/// Keeps refreshes more than a given number of real seconds apart.
class DataRefreshTimeRecorder {
public:
    explicit DataRefreshTimeRecorder(double minRefreshOffset) : m_MinRefreshOffset(minRefreshOffset) {}

    [[nodiscard]] bool needRefresh() const;
    void RecordRefreshTime();
    void Reset() { m_LastRefreshTime = kNever; }

private:
    static constexpr double kNever = std::numeric_limits<double>::lowest();

    double m_MinRefreshOffset;
    double m_LastRefreshTime = kNever;
};

}  // namespace Torvik
