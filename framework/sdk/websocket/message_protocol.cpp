/*
 * Packs a command and its data behind a five-byte header, and unpacks them again. Both public
 * encoders share one helper, which lays out the header and then fills in the sub id. Decoding
 * reads the same offsets back and composes the route, the text form that ParseCommand turns into
 * numbers. The writers only overwrite bytes that already exist, so the header must have its full
 * length first.
 */
#include "framework/sdk/websocket/message_protocol.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/base/values/json_fields.h"

namespace Torvik::MessageProtocol {
namespace {

constexpr std::size_t kHeaderLength = 5;
constexpr std::size_t kSubIdOffset = 3;
/// By message type.
constexpr std::string_view kTypeLetters = "FSCNP";

// Going through unsigned char keeps a byte above 0x7F from being sign-extended into a huge number.
std::uint32_t ByteAt(std::string_view bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes.at(index));
}

char CheckedByte(int value) {
    if (value < 0 || value > 255) throw std::out_of_range(fmt::format("The id {} does not fit a byte", value));
    return static_cast<char>(value);
}

std::string Encode(MessageType type, int mid, const Command& command, std::string_view body) {
    // The type takes the high four bits, the flag the low four: a request (2) with flag 1 gives
    // 0x21.
    const int typeAndFlag = static_cast<int>(type) << 4 | (command.flag & MSG_Type_Mask);
    // The two zeros hold the sub id's place, since writeShort cannot lengthen the string.
    std::string message{CheckedByte(mid), static_cast<char>(typeAndFlag), CheckedByte(command.mainid), 0, 0};
    writeShort(kSubIdOffset, static_cast<std::uint16_t>(command.subid), message);
    return message.append(body);
}

}  // namespace

Command ParseCommand(std::string_view text) {
    constexpr std::ptrdiff_t kLength = 8;
    std::uint32_t digits = 0;
    // Parsing stops at the first character that is no hexadecimal digit, so it must have reached
    // the eighth. The letter goes unchecked, and any further text is ignored.
    if (std::ssize(text) < kLength ||
        std::from_chars(text.data() + 1, text.data() + kLength, digits, 16).ptr != text.data() + kLength) {
        throw std::invalid_argument(fmt::format("\"{}\" names no command", text));
    }
    const auto number = static_cast<int>(digits);
    // "C1010002" gives 0x1010002, hence flag 1, main id 1 and sub id 2.
    return {.flag = number >> 24, .mainid = number >> 16 & 0xFF, .subid = number & 0xFFFF};
}

std::string encode(int mid, int flag, int mainid, int subid, std::string_view body) {
    return Encode(MessageType::MSG_REQUEST, mid, {flag, mainid, subid}, body);
}

std::string encodeNotify(int mid, int flag, int mainid, int subid, std::string_view body) {
    return Encode(MessageType::MSG_NOTIFY, mid, {flag, mainid, subid}, body);
}

Message decode(std::string_view buffer) {
    if (buffer.size() < kHeaderLength) throw Platform::DataError("The message is shorter than its header");
    const std::uint32_t type = ByteAt(buffer, 1) >> 4;
    if (type >= kTypeLetters.size()) throw Platform::DataError(fmt::format("No message has the type {}", type));

    Message message{.type = static_cast<MessageType>(type),
                    .mid = ByteAt(buffer, 0),
                    .flag = ByteAt(buffer, 1) & MSG_Type_Mask,
                    .mainid = ByteAt(buffer, 2),
                    .subid = readShort(kSubIdOffset, buffer),
                    .data = std::string(buffer.substr(kHeaderLength))};
    // The bytes 01 21 01 00 02 become "C1010002".
    message.route = fmt::format("{}{}{:02X}{:04X}", kTypeLetters[type], message.flag, message.mainid, message.subid);
    return message;
}

void writeInt(std::size_t offset, std::uint32_t value, std::string& bytes) {
    writeShort(offset, static_cast<std::uint16_t>(value >> 16), bytes);
    writeShort(offset + 2, static_cast<std::uint16_t>(value), bytes);
}

void writeShort(std::size_t offset, std::uint16_t value, std::string& bytes) {
    writeBytes(std::string{static_cast<char>(value >> 8), static_cast<char>(value)}, offset, bytes);
}

std::uint16_t readShort(std::size_t offset, std::string_view bytes) {
    return static_cast<std::uint16_t>(ByteAt(bytes, offset) << 8 | ByteAt(bytes, offset + 1));
}

void writeBytes(std::string_view source, std::size_t offset, std::string& target) {
    // Subtracting from the size, once the offset is known to be within it, avoids a sum that could
    // wrap around.
    if (offset > target.size() || source.size() > target.size() - offset) {
        throw std::out_of_range("The bytes do not fit their target");
    }
    target.replace(offset, source.size(), source);
}

}  // namespace Torvik::MessageProtocol
