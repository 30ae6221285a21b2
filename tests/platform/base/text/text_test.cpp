/*
 * Checks text helpers, number parsing, format patterns and UTF-8, largely through tables of input
 * and expected result. Unfit numbers give an empty result, while a bad pattern throws FormatError.
 */
#include "platform/base/text/text.h"

#include <gmock/gmock.h>

#include "platform/base/text/format.h"
#include "platform/base/text/utf8.h"
#include "platform/base/time/date_time.h"

namespace Testing {
namespace {

using namespace Platform;
using testing::ElementsAre;

TEST(Text, SplitsTrimsAndReplaces) {
    EXPECT_THAT(Text::Split("a||b|", '|'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Text::SplitAny(";a,b;", ",;", Text::EmptyPieces::Drop), ElementsAre("a", "b"));
    EXPECT_EQ(Text::Trim(" \r\n"), "");
    // The replacement isn't searched again: "aa" becomes "aab" and the remaining "a" follows.
    EXPECT_EQ(Text::Replace("aaa", "aa", "aab"), "aaba");
    EXPECT_EQ(Text::Replace("a", "", "b"), "a");
    // Only ASCII letters change. "@" and "[" are the direct neighbours of A and Z, so a range that
    // is one too wide would show.
    EXPECT_EQ(Text::ToLower("AZ@[É"), "az@[É");
}

TEST(Text, NumbersAreWholeTextsInRange) {
    EXPECT_EQ(Text::ParseInt(" +012 "), 12);
    for (const char* text : {"", "+", "+-1", "1.0", "1 2", "0x1", "2147483648"})
        EXPECT_FALSE(Text::ParseInt(text)) << text;
    EXPECT_FALSE(Text::ParseFloat("1,5"));
    EXPECT_FALSE(Text::ParseFloat("1e60"));

    // These are already in the form that FromNumber writes, so they must come back unchanged:
    // 0.0001 stays plain, while a hundred-thousandth is 1E-05.
    for (const char* text : {"0", "0.1", "-3", "0.0001", "1E-05", "1234567", "1E+20", "-Infinity", "NaN"}) {
        EXPECT_EQ(Text::FromNumber(Text::ParseFloat(text).value()), text);
    }
}

TEST(Format, WritesEachStyle) {
    // Halves round away from zero by their decimal digits: 2.675F gives 2.68 although the float
    // lies slightly below 2.675. A negative number that rounds to zero loses its sign.
    const std::tuple<const char*, Value, const char*> cases[] = {
        {"{0:D2}", 7, "07"},
        {"{0:D2}", -7, "-07"},
        {"{0:D1}", 0, "0"},
        {"{0:D2}", "text", "text"},
        {"{0:f2}/min", 2.675F, "2.68/min"},
        {"{0:F1}", 99.96, "100.0"},
        {"{0:F0}", 0.5, "1"},
        {"{0:F2}", -0.001, "0.00"},
        {"{0:F2}", 1e-9, "0.00"},
        {"{0:F}", 3, "3.00"},
        {"{0:N0}", BigInt::Pow(10, 20), "100,000,000,000,000,000,000"},
        {"{0:N1}", -1e15, "-1,000,000,000,000,000.0"},
        {"{0:X4}", 255, "00FF"},
        {"{0:x}", -1, "ffffffff"},
        {"{0:0.##}", 1.5, "1.5"},
        {"{0:0.##}", 2.001, "2"},
        {"{0:#.0}", 0.25, ".3"},
        {"{0:00}", 5.5, "06"},
        {"{0:$#,##0.00}", -1234.5, "-$1,234.50"},
        {"{0:0.0%}", 0.256, "25.6%"},
        {"{0,3}|{0,-3}|", "é", "  é|é  |"},
        {"{{{0}}}", true, "{True}"},
        {"{0:HH:mm}", DateTime(2025, 1, 1, 9, 5), "09:05"},
    };
    for (const auto& [pattern, value, text] : cases) EXPECT_EQ(Format(pattern, value), text) << pattern;
    EXPECT_EQ(Format("{1}{0}", "a", Args{1}), "[1]a");
}

TEST(Format, RefusesBadPatterns) {
    // The only argument is 1.5, so "{1}" points past the end, and D and X fail because it isn't a
    // whole number.
    for (const char* pattern : {"{", "}", "{}", "{1}", "{-1}", "{a}", "{0,}", "{0,99999999}", "{0:D2}", "{0:X}",
                                "{0:Q}", "{0:F99999999999}"}) {
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
    }
}

TEST(Utf8, RoundTripsAndReplacesMalformedBytes) {
    EXPECT_EQ(Utf8::Decode("aé矿😀"), U"aé矿😀");
    EXPECT_EQ(Utf8::Encode(U"aé矿😀"), "aé矿😀");
    // The first two bytes begin a character of three, but "z" can't continue it. Each of them
    // becomes a replacement character and "z" is kept.
    EXPECT_EQ(Utf8::Decode("\xE7\x9Fz"), U"\uFFFD\uFFFDz");
    for (const char* text : {"\x80", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE7\x9F", "\xFF"}) {
        EXPECT_FALSE(Utf8::IsValid(text));
    }
}

}  // namespace
}  // namespace Testing
