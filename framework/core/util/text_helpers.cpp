/*
 * Formats numbers for display, trims leading characters and reads colours. The functions share no
 * state; a malformed colour is reported by an exception.
 */
#include "framework/core/util/text_helpers.h"

#include <charconv>

#include "platform/base/text/text.h"
#include "platform/base/text/utf8.h"

namespace Torvik {

std::string CustomExtensions::GetScienceValueString(float originValue, int floatnum) {
    const bool inThousands = originValue >= 1000;
    const auto scale = static_cast<float>(floatnum);
    // 1234 with `floatnum` 10 becomes 1.234, then 12.34, is kept as 12 and shown as "1.2k".
    const auto kept = SaturatingCast<std::int64_t>((inThousands ? originValue / 1000 : originValue) * scale);
    return Text::FromNumber(static_cast<float>(kept) / scale) + (inThousands ? "k" : "");
}

std::string CustomExtensions::TrimHeadChar(std::string_view str, std::string_view item) {
    // Counts characters, not bytes, so a character of several bytes is trimmed whole. This also
    // keeps out an empty `item`, with which the loop would never end.
    if (Utf8::Length(item) == 1) {
        while (str.starts_with(item)) str.remove_prefix(item.size());
    }
    return std::string(str);
}

Color CustomExtensions::HexToColor(std::string_view hex, bool alpha) {
    const std::string_view digits = hex.substr(hex.starts_with('#') ? 1 : 0);
    const auto channel = [&](std::size_t index) {
        std::uint8_t value = 0;
        if (digits.size() >= 2 * index + 2) {
            const char* first = &digits[2 * index];
            // Both characters must be hex digits: parsing "1g" stops after one and falls through
            // to the throw. "#ff8000" gives 255, 128, 0 and an alpha of 255.
            if (std::from_chars(first, first + 2, value, 16).ptr == first + 2) return value;
        }
        throw std::invalid_argument("Not a colour: " + std::string(hex));
    };
    return Color::FromBytes(channel(0), channel(1), channel(2), alpha ? channel(3) : 255);
}

std::string BigIntHelper::Convert2CurrencyFormat(std::string_view msg, int offset) {
    std::string text;
    std::ptrdiff_t remaining = std::ssize(msg);
    for (const char character : msg) {
        text += character;
        --remaining;
        const bool isSign = character == '-' || character == '+';
        // "1234567" has 6 and then 3 characters left at its commas, giving "1,234,567". The lower
        // bound on `remaining` keeps a comma off the end, and the sign test turns "-123" into
        // "-123" and not "-,123".
        if (offset != 0 && remaining >= 2 && remaining % offset == 0 && !isSign) text += ',';
    }
    return text;
}

}  // namespace Torvik
