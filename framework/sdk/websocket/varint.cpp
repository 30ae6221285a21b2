/*
 * Converts 32-bit integers to and from bytes of seven payload bits each. The signed forms only map
 * the number and leave the bytes to the unsigned ones, and the text forms parse and check the
 * range first.
 */
#include "framework/sdk/websocket/varint.h"

#include <stdexcept>
#include <utility>

#include "platform/base/text/text.h"

namespace Torvik {
namespace {

constexpr unsigned kGroupBits = 7;
constexpr std::uint32_t kGroupMask = 0x7F;
constexpr std::uint32_t kMoreFollows = 0x80;

template <class Number>
Number FromDecimal(std::string_view text) {
    const std::optional<std::int64_t> number = Platform::Text::ParseInt64(text);
    if (!number || !std::in_range<Number>(*number)) {
        throw std::invalid_argument("Not a 32-bit number: " + std::string(text));
    }
    return static_cast<Number>(*number);
}

}  // namespace

std::string Encoder::encodeUInt32(std::uint32_t n) {
    std::string bytes;
    // 300 leaves as AC 02: its low seven bits with the top bit set, then the remaining 2.
    for (; n > kGroupMask; n >>= kGroupBits) bytes += static_cast<char>((n & kGroupMask) | kMoreFollows);
    return bytes += static_cast<char>(n);
}

std::string Encoder::encodeSInt32(std::int32_t n) {
    // Shifting the unsigned form avoids signed overflow. -2 doubles to 0xFFFFFFFC, whose
    // complement is 3.
    const std::uint32_t doubled = static_cast<std::uint32_t>(n) << 1;
    return encodeUInt32(n < 0 ? ~doubled : doubled);
}

std::string Encoder::encodeUInt32(std::string_view n) {
    return encodeUInt32(FromDecimal<std::uint32_t>(n));
}

std::string Encoder::encodeSInt32(std::string_view n) {
    return encodeSInt32(FromDecimal<std::int32_t>(n));
}

std::uint32_t Decoder::decodeUInt32(std::size_t offset, std::string_view bytes, std::size_t& length) {
    std::uint32_t value = 0;
    for (length = 0; offset + length < bytes.size();) {
        const std::size_t shift = kGroupBits * length;
        const auto byte = static_cast<unsigned char>(bytes[offset + length++]);
        // Shifting a 32-bit value by 32 or more is undefined, so bytes after the fifth add
        // nothing, yet still count towards the length.
        if (shift < 32) value |= (byte & kGroupMask) << shift;
        if ((byte & kMoreFollows) == 0) break;
    }
    return value;
}

std::uint32_t Decoder::decodeUInt32(std::string_view bytes) {
    std::size_t length = 0;
    return decodeUInt32(0, bytes, length);
}

std::int32_t Decoder::decodeSInt32(std::string_view bytes) {
    const std::uint32_t mapped = decodeUInt32(bytes);
    // Undoes the mapping: 3 is odd, and ~(3 / 2) is -2.
    return static_cast<std::int32_t>(mapped % 2 == 0 ? mapped / 2 : ~(mapped / 2));
}

}  // namespace Torvik
