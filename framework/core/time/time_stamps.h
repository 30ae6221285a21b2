#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/prelude.h"
#include "platform/base/time/date_time.h"

/// Times counted from 1970-01-01 00:00. A time stamp is such a count as decimal text, in milliseconds unless a function
/// says otherwise; reading one that is no number throws std::invalid_argument.
namespace Torvik::CustomExtensions {

/// The ticks of 1970-01-01 00:00, in spite of the name.
inline constexpr std::int64_t Jan1st1970Ms = 621355968000000000;

/// Unix time.
std::int64_t CurrentTimeMillis();
std::int64_t CurrentTimeMillis(std::int64_t ticks);

// Of the local clock, rounded.
std::string GetTimeStamp();
std::string GetTimeStampSec();
// Of universal time, rounded.
std::string GetTimeStampUni();
std::string GetTimeStampUniSec();
/// In whole seconds.
std::string GetTimeStamp(DateTime time);

DateTime GetTimeFromTimestamp(std::string_view timestamp);
/// Whole seconds from then to the local clock's now.
std::int64_t GetSecFromTimestamps(std::string_view timestamp);
std::string GetTimeStampAfterSec(std::string_view timestamp, int sec);

/// Days since the date in the preference `dayKey`, which moves on to today unless it lies ahead. 999999 if there was no
/// date, and -1 if it could not be read.
int CheckIsNewDay(std::string_view dayKey);

}  // namespace Torvik::CustomExtensions
