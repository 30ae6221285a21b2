#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/sdk/websocket/message_protocol.h"

// Integers in groups of seven bits, the lowest first; the top bit of a byte says that more follow. Signed ones are
// first mapped from 0, -1, 1, -2 to 0, 1, 2, 3.

namespace Torvik::Encoder {

std::string encodeUInt32(std::uint32_t n);
std::string encodeSInt32(std::int32_t n);
// From decimal text. They throw std::invalid_argument for one that is no such number.
std::string encodeUInt32(std::string_view n);
std::string encodeSInt32(std::string_view n);

using MessageProtocol::byteLength;

}  // namespace Torvik::Encoder

namespace Torvik::Decoder {

/// Stops at the end of the bytes at the latest, and drops the bits that do not fit. `length` gets the bytes read.
std::uint32_t decodeUInt32(std::size_t offset, std::string_view bytes, std::size_t& length);
std::uint32_t decodeUInt32(std::string_view bytes);
std::int32_t decodeSInt32(std::string_view bytes);

}  // namespace Torvik::Decoder
