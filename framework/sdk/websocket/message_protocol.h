#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Torvik {

enum class MessageType { MSG_REQUEST = 2, MSG_NOTIFY = 3, MSG_RESPONSE = 1, MSG_PUSH = 4 };

struct Message {
    /// A peer may also send 0.
    MessageType type{};
    /// The command as text: the type's letter, the flag in decimal, and the two ids in hexadecimal, as "C1010002".
    std::string route;
    std::uint32_t mid = 0;
    std::uint32_t flag = 0;
    std::uint32_t mainid = 0;
    std::uint32_t subid = 0;
    std::string data;
};

/// The body of a data package: one byte of sequence number, one of type and flag, one of main id, two of sub id,
/// big-endian, and the data.
namespace MessageProtocol {

inline constexpr int MSG_Type_Mask = 15;
inline constexpr int MSG_Route_Mask = 1;
inline constexpr int MSG_Route_Limit = 255;

struct Command {
    int flag = 0;
    int mainid = 0;
    int subid = 0;
};

/// Reads the seven hexadecimal digits after the letter of a text such as "C1010002". Throws std::invalid_argument.
Command ParseCommand(std::string_view text);

// The flag and the sub id are cut to fit. A `mid` or `mainid` outside 0 to 255 throws std::out_of_range.
std::string encode(int mid, int flag, int mainid, int subid, std::string_view body = {});
std::string encodeNotify(int mid, int flag, int mainid, int subid, std::string_view body = {});
/// Throws DataError for less than five bytes, and for a type above 4.
Message decode(std::string_view buffer);

// Big-endian. They throw std::out_of_range rather than go past the end of the bytes.
void writeInt(std::size_t offset, std::uint32_t value, std::string& bytes);
void writeShort(std::size_t offset, std::uint16_t value, std::string& bytes);
std::uint16_t readShort(std::size_t offset, std::string_view bytes);
void writeBytes(std::string_view source, std::size_t offset, std::string& target);

/// In UTF-8, which all text is.
inline std::size_t byteLength(std::string_view msg) {
    return msg.size();
}

}  // namespace MessageProtocol
}  // namespace Torvik
