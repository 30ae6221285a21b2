/*
 * Feeds tiny language tables to the duration and day-count formatters and compares the exact text
 * they build. The words are one or a few letters long, so a result shows which rows were used and
 * in what order. Each test parses its own table first, because the formatters take their words
 * from it.
 */
#include "framework/i18n/date_format_helper.h"

#include "framework/i18n/td_language.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/fixtures/table_files.h"

namespace Torvik::DateFormatHelper {
namespace {

using DateFormatHelperTest = Testing::EngineTest;

TEST_F(DateFormatHelperTest, WritesDurationsFromTheLargestUnit) {
    TDLanguageTable::Parse(Testing::TextTable("Day\td\nHours\th\nHoursEx\tH\nMinute\tm\nSecond\ts\n"));
    const struct {
        std::int64_t seconds;
        const char *one, *two, *clock, *all;
    } cases[] = {{0, "0s", "0m0s", "00:00", "0s"},           {-5, "-5s", "0m-5s", "00:-05", "-5s"},
                 {3599, "59m", "59m59s", "59:59", "59m59s"}, {3600, "1h", "1h0m", "01:00", "1H0m0s"},
                 {86400, "1d", "1d0h", "1:00", "1d0H0m0s"},  {93784, "1d", "1d2h", "1:02", "1d2H3m4s"}};
    // 93784 is 86400 + 2 * 3600 + 3 * 60 + 4, hence 1d2H3m4s. The clock form shows the two largest
    // units: 1:02 is days and hours, 59:59 minutes and seconds.
    for (const auto& each : cases) {
        EXPECT_EQ(FormatMaxUnitDayOutOne(each.seconds), each.one);
        EXPECT_EQ(FormatMaxUnitDayOutTwo(each.seconds), each.two);
        EXPECT_EQ(FormatMaxUnitTimeOutTwo(each.seconds), each.clock);
        EXPECT_EQ(FormatRemainTime(each.seconds), each.all);
    }
    EXPECT_EQ(FormatColorMaxUnitDayOutTwo(3720), "[a1ee3e]1[-]h[a1ee3e]2[-]m");
    EXPECT_EQ(FormatColorMaxUnitDayOutTwoEx(3720), "[a1ee3e]1H2m[-]");
    EXPECT_EQ(FormatTime(59, false), "00:59");
    EXPECT_EQ(FormatTime(59, true), "00:00:59");
    // Days are not split off: 90000 / 3600 gives 25 hours.
    EXPECT_EQ(FormatTime(90000, false), "25:00:00");
}

TEST_F(DateFormatHelperTest, SpellsOutDayCounts) {
    TDLanguageTable::Parse(Testing::TextTable(
        "One\tI\nTwo\tII\nTen\tX\nUI_Summon_Today\tnow\nUI_Summon_Tomorrow\tsoon\nUI_Summon_Days\tin {0}\n"));
    // 20 reads Two Ten, but 21 leaves Ten out and reads Two One.
    const std::pair<int, const char*> cases[] = {{0, ""}, {10, "X"}, {11, "XI"}, {20, "IIX"}, {21, "III"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(FormatCaseDayNum(count), text);
    EXPECT_EQ(FormatCaseOneToTen(11), "");
    EXPECT_EQ(FormatDateDayNum(1), "now");
    EXPECT_EQ(FormatDateDayNum(2), "soon");
    // Day 1 is today, so day 3 fills {0} with the text for 3 - 1.
    EXPECT_EQ(FormatDateDayNum(3), "in II");
}

}  // namespace
}  // namespace Torvik::DateFormatHelper
