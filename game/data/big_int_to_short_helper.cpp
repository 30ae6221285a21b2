/*
 * Finds the step of a ladder of powers of 1000 that an amount exceeds, then divides by that step
 * and joins the digits to its suffix. The ladder is built once, at first use. BigToShortFloat
 * works backwards from the finished text, so it depends on that format.
 */
#include "game/data/big_int_to_short_helper.h"

#include <algorithm>
#include <vector>

#include "platform/base/text/format.h"
#include "platform/base/text/text.h"

namespace Meridel::Game::BigIntToShortHelper {
namespace {

struct Magnitude {
    BigInt threshold;
    std::string suffix;
    /// Empty unless LongLine spells the suffix out.
    std::string_view word;
};

std::vector<Magnitude> MakeLadder() {
    std::vector<Magnitude> ladder;
    const auto add = [&](std::string suffix, std::string_view word = {}) {
        // Each step is 1000 times the one before: K is 10^3, T is 10^12 and "aa" is 10^15. The
        // 108th and last, "ZZ", is 10^324; larger amounts keep it and gain digits.
        ladder.push_back({ladder.empty() ? 1000 : ladder.back().threshold * 1000, std::move(suffix), word});
    };
    add("K");
    add("M", "Million");
    add("B", "Billion");
    add("T", "Trillion");
    for (const std::string_view family : {"aa", "aA", "Aa", "AA"}) {
        for (int letter = 0; letter < 26; ++letter) {
            // Both letters advance together: family "aA" with letter 1 gives "bB".
            add({static_cast<char>(family[0] + letter), static_cast<char>(family[1] + letter)});
        }
    }
    return ladder;
}

/// Null up to 1000.
const Magnitude* MagnitudeOf(const BigInt& num) {
    static const std::vector<Magnitude> kLadder = MakeLadder();
    // Finds the first threshold not below the amount and steps back one. Exactly 1000 therefore
    // has no magnitude, and 1000000 still counts as K and reads 1000.00K.
    const auto beyond = std::ranges::lower_bound(kLadder, num, {}, &Magnitude::threshold);
    return beyond == kLadder.begin() ? nullptr : &*(beyond - 1);
}

}  // namespace

std::string BigToShortString(const BigInt& num, std::string_view seq, ShortType showtype) {
    const Magnitude* magnitude = MagnitudeOf(num);
    if (!magnitude) return num.ToText();

    const auto& [index, suffix, word] = *magnitude;
    const bool isShort = showtype == ShortType::ShortLine;
    if (suffix.size() > 1) return (isShort ? GetString : GetStringNofloat)(num, index, suffix, seq);
    if (word.empty()) return GetString(num, index, suffix, isShort ? "" : seq);
    return showtype == ShortType::LongLine ? GetString(num, index, word, seq) : GetString(num, index, suffix, "");
}

float BigToShortFloat(const BigInt& num) {
    const std::string text = BigToShortString(num);
    // Cuts after the last digit, so "12.34K" is parsed as 12.34. This relies on suffixes that hold
    // no digits.
    return Text::ParseFloat(text.substr(0, text.find_last_of("0123456789") + 1)).value_or(0);
}

std::string GetString(const BigInt& num, const BigInt& index, std::string_view sympol, std::string_view seg) {
    // For 12345 in thousands the remainder 345 divided by 10 gives 34, hence 12.34. Two-digit
    // padding makes 1050 read 1.05, not 1.5.
    const BigInt hundredths = num % index / (index / 100);
    return Format("{0}.{1:D2}{2}{3}", num / index, hundredths.ToInt64().value_or(0), seg, sympol);
}

std::string GetStringNofloat(const BigInt& num, const BigInt& index, std::string_view sympol, std::string_view seg) {
    return Format("{0}{1}{2}", num / index, seg, sympol);
}

}  // namespace Meridel::Game::BigIntToShortHelper
