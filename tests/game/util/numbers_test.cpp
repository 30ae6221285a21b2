/*
 * Checks how the game counts and writes large numbers: the counter kept in four saved parts, the
 * formulas over big integers, and the short money text. The counter lives in Prefs, so its tests
 * write all four parts before they call it and read them back after it.
 */
#include "game/util/formula_caculator.h"
#include "game/util/measure_unit_helper.h"
#include "game/util/string_helper.h"
#include "platform/host/prefs.h"
#include "tests/support/fixtures/engine_test.h"

namespace Meridel::Game {
namespace {

using NumbersTest = Testing::EngineTest;
using Parts = std::array<int, 4>;

// From billions down to units, the same order as in Parts, since Store pairs them by index.
constexpr std::array kKeys = {"Bill_count_key", "mill_count_key", "thousand_count_key", "normal_count_key"};

void Store(Parts parts) {
    for (int i = 0; i < 4; ++i) Prefs::SetInt(kKeys[i], parts[i]);
}

TEST_F(NumbersTest, TheCounterCarriesAndBorrows) {
    const struct {
        Parts from, added, stored;
        const char* text;
    } cases[] = {{{0, 0, 0, 0}, {0, 0, 0, 1500}, {0, 0, 1, 500}, "1.5K"},
                 {{0, 0, 0, 999}, {0, 0, 0, 2001}, {0, 0, 3, 0}, "3K"},
                 {{0, 0, 1, 0}, {0, 0, 0, -1}, {0, 0, 0, 999}, "999"},
                 {{1, 0, 0, 0}, {0, 0, 0, -1}, {0, 999, 999, 999}, "999.999M"},
                 {{2, 0, 0, 0}, {0, 500, 0, 0}, {2, 500, 0, 0}, "2.5B"},
                 {{0, 0, 0, 5}, {0, 0, -1, 1}, {0, 0, 0, 5}, "5"},
                 {{INT_MAX, 0, 0, 0}, {1, 0, 0, 0}, {INT_MAX, 0, 0, 0}, "2.1474836E+09B"}};
    for (const auto& [from, added, stored, text] : cases) {
        Store(from);
        // The call must return true exactly when the stored parts change.
        EXPECT_EQ(MeasureUnitHelper::AddCount(added[0], added[1], added[2], added[3]), from != stored) << text;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Prefs::GetInt(kKeys[i]), stored[i]) << text;
        EXPECT_EQ(MeasureUnitHelper::GetTotalCount(), text);
    }
}

TEST_F(NumbersTest, TheCounterComparesAsAWhole) {
    Store({2, 0, 0, 5});
    // The higher parts decide: one billion and 7 thousand is less than the total, though the total
    // has no thousands. An equal amount counts as covered.
    EXPECT_TRUE(MeasureUnitHelper::CompareToTotal(1, 0, 7, 0));
    EXPECT_TRUE(MeasureUnitHelper::CompareToTotal(2, 0, 0, 5));
    EXPECT_FALSE(MeasureUnitHelper::CompareToTotal(2, 0, 0, 6));
}

TEST_F(NumbersTest, FormulasGiveWholeNumbers) {
    const struct {
        int type, level;
        std::vector<BigInt> args;
        BigInt value;
    } cases[] = {{1, 3, {10, 5}, 25},
                 {2, 3, {10, 5, 2}, 31},
                 {2, -3, {10, 5, 2}, 10},
                 {2, 3, {10, 5}, 0},
                 {3, 2, {10, 2, 1}, 100},
                 {3, 1, {10, -1, 1}, 10},
                 {3, 1, {3, 70, 0}, BigInt::Pow(2, 70) * 3},
                 {4, 2, {10, 5}, 415},
                 {4, 149, {0, 1}, BigInt::Pow(150, 4)},
                 {5, 2, {10, 5, 2}, 0},
                 {7, 4, {10, 5, 2}, 31}};
    for (const auto& [type, level, args, value] : cases) {
        EXPECT_EQ(FormulaCaculator::CalcFormulaVal(type, level, args), value) << type << " " << level;
    }
}

TEST_F(NumbersTest, MoneyGetsOneLetter) {
    // Digits are cut and not rounded, so 1059999 stays at 1.05M, and negative sums get no letter.
    // A stands for 10^78 and is the last one, so 10^81 grows in front of it to 1000.00A.
    const std::pair<BigInt, const char*> cases[] = {{-5000, "-5000"},
                                                    {999, "999"},
                                                    {1000, "1.00K"},
                                                    {1059999, "1.05M"},
                                                    {BigInt::Pow(10, 15), "1.00Q"},
                                                    {BigInt::Pow(10, 78) - 1, "999.99J"},
                                                    {BigInt::Pow(10, 81), "1000.00A"}};
    for (const auto& [money, text] : cases) EXPECT_EQ(StringHelper::FormatBigMoney(money), text);
    // The digit after the point may be any from 1 to 8, so the text is matched by pattern.
    EXPECT_THAT(StringHelper::FormatBigBonus(2000), testing::MatchesRegex("2\\.[1-8]K"));
}

}  // namespace
}  // namespace Meridel::Game
