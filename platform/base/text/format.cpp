/*
 * Turns values into text by a pattern. FormatArgs copies the literal text and hands what stands
 * between braces to FormatItem, which picks the value and pads what FormatValue returns.
 * FormatValue sends dates to FormatDate and numbers to FormatStandard or FormatPicture. Both put
 * the number's text into a Decimal, so that rounding, zero padding and grouping work on decimal
 * digits and not on a binary fraction. Malformed items and unfit styles end in Refuse, which
 * throws.
 */
#include "platform/base/text/format.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "platform/base/text/text.h"
#include "platform/base/text/utf8.h"
#include "platform/base/time/date_text.h"

namespace Platform {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kDigits = "0123456789";
/// Patterns come from tables, and a slip there must not ask for gigabytes.
constexpr int kMaxWidth = 1000;

[[noreturn]] void Refuse(std::string_view what, std::string_view text) {
    throw FormatError(fmt::format("{}: \"{}\"", what, text));
}

std::string PadZeros(std::string digits, std::size_t count) {
    // The min keeps the unsigned difference from wrapping when there are digits enough already.
    return digits.insert(0, count - std::min(count, digits.size()), '0');
}

/// A number as decimal digits, so that rounding goes by what is written: 2.675 gives 2.68.
struct Decimal {
    // The defaults give a plain whole number. leastFraction must not exceed mostFraction, or Write
    // would fill the gap with null characters.
    struct Layout {
        std::size_t leastWhole = 1;
        std::size_t leastFraction = 0;
        std::size_t mostFraction = 0;
        bool grouped = false;
    };

    /// `text` is a finite number as Value::ToText writes it.
    explicit Decimal(std::string_view text) : negative(text.starts_with('-')) {
        if (negative) text.remove_prefix(1);
        const std::size_t exponent = text.find('E');
        const std::string_view mantissa = text.substr(0, exponent);
        digits = Text::Replace(mantissa, ".", "");
        // Without a point in the text it stands after the last digit, and the exponent then shifts
        // it: "1.5E-05" gives the digits "15" and the point 1 - 5 = -4.
        point = static_cast<int>(std::min(mantissa.find('.'), mantissa.size()));
        if (exponent != kNone) point += Text::ParseInt(text.substr(exponent + 1)).value_or(0);
    }

    /// The digits of the number times ten to the `places`, rounded, without leading zeros.
    [[nodiscard]] std::string Scaled(std::size_t places) const {
        const int count = point + static_cast<int>(places);
        // The number is then below a tenth of the last place and rounds to zero, which is an empty
        // text here.
        if (count < 0) return {};
        // The leading 0 is there to take a carry, so the loop below stops there at the latest. One
        // digit past the wanted ones decides the rounding: 9.96 to one place is "0996", loses its
        // 6, and "099" becomes "100".
        std::string kept = '0' + digits;
        kept.resize(static_cast<std::size_t>(count) + 2, '0');
        const bool roundsUp = kept.back() >= '5';
        kept.pop_back();
        if (roundsUp) {
            auto digit = kept.rbegin();
            while (*digit == '9') *digit++ = '0';
            ++*digit;
        }
        return std::string(Text::TrimStart(kept, "0"));
    }

    [[nodiscard]] std::string Write(const Layout& layout, std::string_view prefix = {}) const {
        const std::string scaled = Scaled(layout.mostFraction);
        // The padding covers the fraction too: 0.05 to two places is scaled to "5", becomes "005"
        // and splits into "0" and "05".
        std::string whole = PadZeros(scaled, layout.leastWhole + layout.mostFraction);
        std::string fraction = whole.substr(whole.size() - layout.mostFraction);
        whole.resize(whole.size() - fraction.size());
        fraction.resize(std::max(layout.leastFraction, Text::TrimEnd(fraction, "0").size()));
        // Works from the right, so that a comma does not move the places still to come: 1234567
        // becomes 1234,567 and then 1,234,567.
        for (std::size_t end = whole.size(); layout.grouped && end > 3; end -= 3) whole.insert(end - 3, 1, ',');
        // A number that rounds to zero loses its minus. The sign goes before the prefix, so -5 in
        // "$0" gives -$5.
        return fmt::format("{}{}{}{}{}", negative && !scaled.empty() ? "-" : "", prefix, whole,
                           fraction.empty() ? "" : ".", fraction);
    }

    bool negative;
    std::string digits;
    /// How many digits stand before the point.
    int point = 0;
};

bool IsWhole(const Value& value) {
    return value.Is<int>() || value.Is<std::int64_t>() || value.Is<BigInt>();
}

// Infinities and NaN have no digits for a Decimal to work on, so FormatValue leaves them to
// ToText.
bool IsFiniteFraction(const Value& value) {
    const std::optional<double> number = value.TryAs<double>();
    return number && std::isfinite(*number);
}

// A negative number shows its two's complement bits in its own width: -1 gives eight f as an int
// and sixteen as a 64-bit integer. A BigInt is refused.
std::string Hexadecimal(const Value& value, std::string_view style) {
    if (value.Is<int>()) return fmt::format("{:x}", static_cast<std::uint32_t>(value.As<int>()));
    if (value.Is<std::int64_t>()) return fmt::format("{:x}", static_cast<std::uint64_t>(value.As<std::int64_t>()));
    Refuse("The style is only for integers", style);
}

std::string FormatStandard(const Value& value, std::string_view style) {
    const std::optional<int> given = Text::ParseInt(style.substr(1));
    // Only digits follow the letter here, so a count that does not parse is too large for an int,
    // and value_or makes it fail the same test.
    if (style.size() > 1 && given.value_or(kMaxWidth) >= kMaxWidth) Refuse("Too many digits in the style", style);
    const auto count = [&](int usual) { return static_cast<std::size_t>(given.value_or(usual)); };
    const Decimal number(value.ToText());
    switch (style.front()) {
        case 'D':
        case 'd':
            if (!IsWhole(value)) Refuse("The style is only for whole numbers", style);
            return number.Write({.leastWhole = std::max<std::size_t>(count(1), 1)});
        case 'F':
        case 'f': return number.Write({.leastFraction = count(2), .mostFraction = count(2)});
        case 'N':
        case 'n': return number.Write({.leastFraction = count(2), .mostFraction = count(2), .grouped = true});
        case 'X': return PadZeros(Text::ToUpper(Hexadecimal(value, style)), count(1));
        case 'x': return PadZeros(Hexadecimal(value, style), count(1));
        case 'G':
        case 'g': return value.ToText();
        default: Refuse("Unknown style", style);
    }
}

std::string FormatPicture(const Value& value, std::string_view picture) {
    const std::size_t first = picture.find_first_of("0#.");
    // With no place for digits, the picture itself is the result and the number does not show.
    if (first == kNone) return std::string(picture);
    const std::size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const std::string_view places = picture.substr(first, end - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view fraction = places.substr(std::min(whole.size() + 1, places.size()));

    Decimal number(value.ToText());
    // Moving the point multiplies by 100 without arithmetic on a double: 0.125 in "0.0%" gives
    // 12.5%.
    if (Text::Contains(picture, "%")) number.point += 2;
    // In "#,##0.0#" the whole part is cut down to "0", so one digit is required, and the fraction
    // requires one digit and allows two.
    const Decimal::Layout layout{.leastWhole = Text::TrimStart(Text::Replace(whole, ",", ""), "#").size(),
                                 .leastFraction = Text::TrimEnd(fraction, "#").size(),
                                 .mostFraction = fraction.size(),
                                 .grouped = Text::Contains(whole, ",")};
    return number.Write(layout, picture.substr(0, first)).append(picture.substr(end));
}

/// `item` is what stands between the braces.
std::string FormatItem(std::string_view item, const Args& values) {
    const std::string_view place = item.substr(0, item.find(':'));
    const std::string_view style = item.substr(std::min(place.size() + 1, item.size()));
    const std::size_t comma = place.find(',');
    const std::optional<int> index = Text::ParseInt(place.substr(0, comma));
    const std::optional<int> width = comma == kNone ? 0 : Text::ParseInt(place.substr(comma + 1));
    // No comma means a width of 0, but a width that is there and does not parse is refused.
    if (!index || !width || *width < -kMaxWidth || *width > kMaxWidth) Refuse("Malformed format item", item);
    if (*index < 0 || std::cmp_greater_equal(*index, values.size())) Refuse("No value for the format item", item);

    const std::string text = FormatValue(values.At(static_cast<std::size_t>(*index)), style);
    // Counted in characters and not in bytes, so that non-ASCII text lines up. Text longer than
    // the width is not cut.
    const int missing = std::abs(*width) - static_cast<int>(Utf8::Length(text));
    const std::string padding(static_cast<std::size_t>(std::max(missing, 0)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatValue(const Value& value, std::string_view style) {
    if (value.Is<DateTime>()) return FormatDate(value.As<DateTime>(), style.empty() ? kDateAndTimePicture : style);
    if (style.empty() || !(IsWhole(value) || IsFiniteFraction(value))) return value.ToText();
    // A letter followed by nothing but digits, such as "N0". Anything else, such as "0.00", is a
    // picture.
    const bool standard =
        std::isalpha(static_cast<unsigned char>(style.front())) && style.find_first_not_of(kDigits, 1) == kNone;
    return standard ? FormatStandard(value, style) : FormatPicture(value, style);
}

std::string FormatArgs(std::string_view pattern, const Args& values) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (pattern.substr(at + 1).starts_with(c)) {
            // Both braces of the pair are consumed, so "{{0}}" gives {0} and fills in nothing.
            text += pattern[++at];
        } else {
            // An item ends at the first closing brace, so a style cannot contain one.
            const std::size_t close = pattern.find('}', at);
            if (c == '}' || close == kNone) Refuse("Unmatched brace in the pattern", pattern);
            text += FormatItem(pattern.substr(at + 1, close - at - 1), values);
            at = close;
        }
    }
    return text;
}

}  // namespace Platform
