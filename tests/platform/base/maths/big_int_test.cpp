/*
 * Checks big integers, mostly around the limits of 64 bits, where parsing, arithmetic, order and
 * conversion must not show any seam. Division and remainder follow the rule of C++ integers.
 */
#include "platform/base/maths/big_int.h"

#include <limits>

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Platform;

TEST(BigInt, ParsesDecimalDigitsOnly) {
    EXPECT_EQ(BigInt::Parse("010"), 10);
    EXPECT_EQ(BigInt::Parse("-000"), 0);
    EXPECT_EQ(BigInt::Parse("-0123456789012345678901234567890").ToText(), "-123456789012345678901234567890");
    for (const char* text : {"", "-", "0x10", "1.5", "1e3", " 1", "--1"}) EXPECT_FALSE(BigInt::TryParse(text)) << text;
}

TEST(BigInt, CrossesTheEdgeOfSixtyFourBitsBothWays) {
    const BigInt most = std::numeric_limits<std::int64_t>::max();
    const BigInt least = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ((most + 1).ToText(), "9223372036854775808");
    EXPECT_EQ((least - 1).ToText(), "-9223372036854775809");
    // The quotient is 2^63, one more than 64 signed bits hold, so built-in division would overflow
    // here.
    EXPECT_EQ(least / -1, most + 1);
    EXPECT_EQ(least % -1, 0);
    // The product needs more than 64 bits, but the quotient fits again and must convert back.
    EXPECT_EQ((most * most / most).ToInt64(), most.ToInt64());
    EXPECT_FALSE((most + 1).ToInt64());

    const std::vector<BigInt> rising = {least * 3, least - 1, least, 0, most, most + 1, most * 3};
    for (std::size_t i = 0; i < rising.size(); ++i) {
        // Compares each pair in both directions with the order of their positions.
        for (std::size_t j = 0; j < rising.size(); ++j) EXPECT_TRUE((rising[i] <=> rising[j]) == (i <=> j)) << i << j;
    }
}

TEST(BigInt, TruncatesTowardsZero) {
    EXPECT_EQ(BigInt(-7) / 2, -3);
    // The remainder takes the sign of the dividend, so it is -7 and not 3.
    EXPECT_EQ((-BigInt::Pow(10, 30) - 7) % 10, -7);
    EXPECT_EQ(BigInt::FromDouble(-2.9), -2);
    EXPECT_EQ(BigInt::FromDouble(0x1p100), BigInt::Pow(2, 100));
    EXPECT_EQ(BigInt::Pow(10, 400).ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_THROW(BigInt(1) / 0, std::domain_error);
}

}  // namespace
}  // namespace Testing
