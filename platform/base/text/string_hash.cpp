/*
 * Feeds the code units in turn to two running sums, the first, third and so on to one and the rest
 * to the other, then folds both into one number.
 */
#include "platform/base/text/string_hash.h"

#include <array>

#include "platform/base/text/utf8.h"

namespace Platform {

std::int32_t StringHash(std::string_view text) {
    std::array<std::uint32_t, 2> sums{5381, 5381};
    std::size_t count = 0;
    const auto add = [&](std::uint32_t unit) {
        std::uint32_t& sum = sums[count++ % 2];
        sum = (sum * 33) ^ unit;
    };
    for (const char32_t character : Utf8::Decode(text.substr(0, text.find('\0')))) {
        if (character < 0x10000) {
            add(character);
        } else {
            // U+1F600 goes in as D83D and DE00.
            add(0xD800 + ((character - 0x10000) >> 10));
            add(0xDC00 + (character & 0x3FF));
        }
    }
    return static_cast<std::int32_t>(sums[0] + sums[1] * 1566083941U);
}

}  // namespace Platform
