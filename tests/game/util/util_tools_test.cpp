/*
 * Checks random picks, stepped random ranges and the wording of yesterday's date. The date test
 * sets the wall clock before each reading, so its results don't depend on the real day.
 */
#include "game/util/util_tools.h"

#include <set>

#include "platform/base/time/clock.h"
#include "tests/support/fixtures/engine_test.h"

namespace Meridel::Game {
namespace {

using namespace testing;
using UtilToolsTest = Testing::EngineTest;

TEST_F(UtilToolsTest, SelectionsDoNotRepeatAndRefuseTheImpossible) {
    // The upper end is excluded: -1 to 3 holds four numbers, so asking for four must return each
    // of them once, and asking for five gets nothing.
    EXPECT_THAT(UtilTools::GetRandomArray(4, -1, 3), Optional(UnorderedElementsAre(-1, 0, 1, 2)));
    EXPECT_THAT(UtilTools::GetDisturbArray({7, 7, 8, 9}), UnorderedElementsAre(7, 7, 8, 9));
    EXPECT_FALSE(UtilTools::GetRandomArray(5, -1, 3));
    EXPECT_FALSE(UtilTools::GetRandomArray({1, 2}, 3));
    EXPECT_THAT(m_Log.errors(), ElementsAre(_, "tempLst.Count = 2  sum = 3"));
}

TEST_F(UtilToolsTest, SteppedRangesReachBothEnds) {
    std::set<int> whole;
    std::set<float> fractions;
    for (int i = 0; i < 100; ++i) {
        // Steps of 5 from 10 stop at 20, as 25 would pass 21. A hundred draws make it very
        // unlikely to miss one of three values.
        whole.insert(CustomRandomHelper::Range(10, 21, 5));
        fractions.insert(CustomRandomHelper::Range(1.f, 2.f, 0.5f));
    }
    EXPECT_THAT(whole, ElementsAre(10, 15, 20));
    EXPECT_THAT(fractions, ElementsAre(1, 1.5f, 2));
    EXPECT_EQ(CustomRandomHelper::Range(3, 9, 0), 3);
}

TEST_F(UtilToolsTest, YesterdayHasItsEnglishEnding) {
    const std::pair<int, const char*> cases[] = {{1, "December 31st"}, {2, "January 1st"},   {3, "January 2nd"},
                                                 {5, "January 4th"},   {13, "January 12th"}, {24, "January 23rd"}};
    for (const auto& [today, text] : cases) {
        Clock::SetWallClock(DateTime(2024, 1, today));
        EXPECT_EQ(UtilTools::GetYesterdayMonthStrDay(), text);
    }
}

}  // namespace
}  // namespace Meridel::Game
