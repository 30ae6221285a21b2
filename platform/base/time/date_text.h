#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/time/date_time.h"

namespace Platform {

inline constexpr std::string_view kShortDatePicture = "yyyy-MM-dd";
inline constexpr std::string_view kDateAndTimePicture = "yyyy-MM-dd HH:mm:ss";

/// In the picture a run of y, M, d, H, h (1 to 12), m, s or f (fraction of a second) stands for that part, with at
/// least as many digits as letters; "yy" is the year without its century. All else stands for itself.
std::string FormatDate(DateTime moment, std::string_view picture = kDateAndTimePicture);

/// The day alone, the same in every locale.
inline std::string ShortDate(DateTime moment) {
    return FormatDate(moment, kShortDatePicture);
}

/// Nothing unless the whole text fits the picture and names a moment that exists.
std::optional<DateTime> ParseDate(std::string_view text, std::string_view picture);
/// Reads year-month-day, year/month/day or month/day/year, with a time of day after it if any.
std::optional<DateTime> ParseDate(std::string_view text);

}  // namespace Platform
