#pragma once

#include <cstdint>
#include <string>

/// Day counts and durations in the words of the current language. A `timestamp` is a duration in seconds.
namespace Torvik::DateFormatHelper {

/// Empty outside 1 to 10.
std::string FormatCaseOneToTen(int dayNum);
/// Digit by digit, as Chinese counts: 11 is "ten one", 20 "two ten" and 21 "two one".
std::string FormatCaseDayNum(int dayNum);
/// Day 1 is today, day 2 tomorrow, and day 3 "in two days".
std::string FormatDateDayNum(int dayNum);

/// The largest unit alone.
std::string FormatMaxUnitDayOutOne(std::int64_t timestamp);
/// The two largest units.
std::string FormatMaxUnitDayOutTwo(std::int64_t timestamp);
/// The same, with colour marks around the numbers.
std::string FormatColorMaxUnitDayOutTwo(std::int64_t timestamp);
/// The same, with colour marks around the whole and the other word for hours.
std::string FormatColorMaxUnitDayOutTwoEx(std::int64_t timestamp);
/// The two largest units as on a clock: "1:00" for a day, "59:59".
std::string FormatMaxUnitTimeOutTwo(std::int64_t timestamp);
/// Every unit from the largest down to the seconds.
std::string FormatRemainTime(std::int64_t timestamp);
/// "01:00:00", or "00:59" when there are no hours and they are not asked for.
std::string FormatTime(int seconds, bool showHour);

}  // namespace Torvik::DateFormatHelper
