/*
 * Checks calendar arithmetic, date parsing and a clock that is moved by hand. The clock's state is
 * static, so a test that drives it must release it at the end.
 */
#include <gmock/gmock.h>

#include "platform/base/time/clock.h"
#include "platform/base/time/date_text.h"

namespace Testing {
namespace {

using namespace Platform;

TEST(DateTime, KnowsTheCalendarAndStopsAtItsEnds) {
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621355968000000000);
    const DateTime leapDay = DateTime(2024, 2, 28, 23, 59, 59).AddSeconds(1.5);
    // One and a half seconds after 23:59:59 is half a second into 29 February. The hour "hh" runs
    // from 1 to 12, so midnight is written as 12.
    EXPECT_EQ(FormatDate(leapDay, "yy/M/d hh:mm:ss.fff"), "24/2/29 12:00:00.500");
    EXPECT_EQ(leapDay.dayOfWeek(), 4);
    EXPECT_EQ(leapDay.dayOfYear(), 60);
    EXPECT_EQ((DateTime(2023, 2, 28) - leapDay.date()).days(), -366);
    EXPECT_EQ(DateTime::UnixEpoch().AddMilliseconds(1750000000123).ticks() % TimeSpan::kTicksPerSecond, 1230000);

    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // Adding beyond the calendar stops at its last or first second, whereas constructing a date
    // that doesn't exist throws.
    EXPECT_EQ(FormatDate(leapDay.AddDays(1e30)), "9999-12-31 23:59:59");
    EXPECT_EQ(FormatDate(leapDay.AddDays(-1e30)), "0001-01-01 00:00:00");
}

TEST(DateTime, ParsesOnlyMomentsThatExist) {
    const DateTime day(2025, 6, 5);
    for (const std::string& text : {ShortDate(day), {"2025/6/5"}, {" 06/05/2025 "}, {"2025-06-05T00:00:00"}}) {
        EXPECT_EQ(ParseDate(text), day) << text;
    }
    EXPECT_EQ(ParseDate("2025-06-05 13:04:09.25"), DateTime(2025, 6, 5, 13, 4, 9, 250));
    EXPECT_EQ(ParseDate("25060513", "yyMMddHH"), day.AddHours(13));
    for (const char* text : {"", "soon", "2025-02-30", "2025-06-05 24:00", "2025-06-05x", "0000-01-01"}) {
        EXPECT_FALSE(ParseDate(text)) << text;
    }
}

TEST(Clock, TheWallClockMovesWithoutRealTime) {
    const DateTime noon(2025, 6, 15, 12);
    Clock::Drive(noon, TimeSpan::FromHours(2));
    // Ten steps of 0.1 must make exactly 1; a plain sum of doubles falls slightly short.
    for (int i = 0; i < 10; ++i) Clock::Advance(0.1);
    EXPECT_EQ(Clock::realTime(), 1);
    // The second argument of Drive is the offset from UTC: local noon less two hours is 10:00.
    EXPECT_EQ(FormatDate(Clock::utcNow()), "2025-06-15 10:00:01");

    // Setting the wall clock leaves real time alone, which goes on from 1 to 3.
    Clock::SetWallClock(noon.AddDays(-1));
    Clock::Advance(2);
    EXPECT_EQ(Clock::realTime(), 3);
    EXPECT_EQ(FormatDate(Clock::now()), "2025-06-14 12:00:02");

    Clock::Release();
    EXPECT_NEAR((Clock::utcNow() - DateTime::UnixEpoch()).totalSeconds(), static_cast<double>(std::time(nullptr)), 5);
}

}  // namespace
}  // namespace Testing
