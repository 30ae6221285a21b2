/*
 * Checks how large amounts are shortened for display and how prices and incomes grow. The text
 * tests call the helpers directly; the price tests first parse a small table, since
 * GetUpgradePrice takes its figures from there. Exact BigInt values are compared, so rounding or
 * overflow would show.
 */
#include <gmock/gmock.h>

#include "game/data/big_int_to_short_helper.h"
#include "game/data/value_extensions.h"
#include "game/tables/upgrade_config_table.h"
#include "tests/support/fixtures/engine_test.h"

namespace Meridel::Game {
namespace {

using namespace BigIntToShortHelper;
using enum Define::UpgradeType;
using testing::ElementsAre;

BigInt TenTo(unsigned exponent) {
    return BigInt::Pow(10, exponent);
}

TEST(ShortText, TakesTheLargestMagnitudeThatIsExceeded) {
    // A suffix is used only once its magnitude is exceeded: 1000 stays as it is and 1001 becomes
    // "1.00K". Decimals are cut, not rounded, so 1999 gives "1.99K". Negative amounts are written
    // in full. After T come letter pairs in steps of 1000, from aa at 10^15 to ZZ at 10^324;
    // beyond that the number itself grows, so 10^330 reads "1000000.00ZZ".
    const std::pair<BigInt, std::string> cases[] = {{0, "0"},
                                                    {1000, "1000"},
                                                    {1001, "1.00K"},
                                                    {1999, "1.99K"},
                                                    {12045, "12.04K"},
                                                    {-2000000, "-2000000"},
                                                    {TenTo(6), "1000.00K"},
                                                    {TenTo(6) + 1, "1.00M"},
                                                    {TenTo(9) - 1, "999.99M"},
                                                    {TenTo(15), "1000.00T"},
                                                    {TenTo(15) + 1, "1.00aa"},
                                                    {TenTo(17) * 15, "1.50bb"},
                                                    {TenTo(93), "1000.00zz"},
                                                    {TenTo(93) + 1, "1.00aA"},
                                                    {TenTo(171) + 1, "1.00Aa"},
                                                    {TenTo(249) + 1, "1.00AA"},
                                                    {TenTo(330), "1000000.00ZZ"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(BigToShortString(amount), text);
    // The float form cuts as well: 12.345 becomes 12.34.
    EXPECT_FLOAT_EQ(BigToShortFloat(12345), 12.34f);
    EXPECT_FLOAT_EQ(BigToShortFloat(TenTo(14) * 15), 1.5f);
}

TEST(ShortText, HasThreeStyles) {
    const auto samples = [](ShortType style) {
        // The samples are thousands, millions and a letter pair, because the styles differ in
        // where they put the separator, whether they write out "Million" and whether a letter pair
        // keeps its decimals.
        return std::vector{BigToShortString(1500, " ", style), BigToShortString(2500000, " ", style),
                           BigToShortString(TenTo(14) * 15, " ", style)};
    };
    EXPECT_THAT(samples(ShortType::ShortLine), ElementsAre("1.50K", "2.50M", "1.50 aa"));
    EXPECT_THAT(samples(ShortType::LongLine), ElementsAre("1.50 K", "2.50 Million", "1 aa"));
    EXPECT_THAT(samples(ShortType::NoFloat), ElementsAre("1.50 K", "2.50M", "1 aa"));
}

using Prices = Testing::EngineTest;

std::vector<BigInt> FivePrices(Define::UpgradeType type, int firstLevel) {
    std::vector<BigInt> prices;
    for (int i = 0; i < 5; ++i) prices.push_back(ValueExtensions::GetUpgradePrice(type, firstLevel + i).value());
    return prices;
}

TEST_F(Prices, GrowWithTheLevel) {
    TDUpgradeConfigTable::Parse("\t\nint\tint\nID\tPrice\n0\t100\n1\t100\n2\t100\n3\t130\n");
    // The step grows by 10 a level, which makes the price 100 + 5n(n + 1): level 4 costs 100 + 5 *
    // 4 * 5 = 200.
    EXPECT_THAT(FivePrices(MergeTrain, 0), ElementsAre(100, 110, 130, 160, 200));
    EXPECT_THAT(FivePrices(AddTrain, 1), ElementsAre(100, 101, 103, 106, 110));
    // Steps of 1000, 2000 and 3000 make this 100 + 500n(n + 1), so level 4 costs 10100.
    EXPECT_THAT(FivePrices(AddPit, 0), ElementsAre(100, 1100, 3100, 6100, 10100));
    EXPECT_THAT(FivePrices(AddMiner, 1), ElementsAre(20, 150, 900, 1500, 2300));
    // 100 + 5 * 100000 * 100001 = 50000500100, which is more than 32 bits can hold.
    EXPECT_EQ(ValueExtensions::GetUpgradePrice(MergeTrain, 100000), BigInt(50000500100)) << "No price wraps round";
    EXPECT_EQ(ValueExtensions::GetTrainIncome(1), 2);
    // The two incomes fit a threefold rise per level: 2 * 3^4 = 162.
    EXPECT_EQ(ValueExtensions::GetTrainIncome(5), 162);
}

}  // namespace
}  // namespace Meridel::Game
