#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Torvik {

enum class PackageType { PKG_DATA, PKG_HANDSHAKE, PKG_HANDSHAKE_ACK, PKG_HEARTBEAT, PKG_DATA_CLOSE, PKG_KICK };

struct Package {
    [[nodiscard]] std::size_t length() const { return body.size(); }

    /// From a peer it may be any byte.
    PackageType type = PackageType::PKG_DATA;
    std::string body;
};

/// What a binary frame carries: the type in one byte, the body's length in three, big-endian, and the body.
namespace PackageProtocol {

inline constexpr std::size_t HEADER_LENGTH = 4;
inline constexpr std::size_t kMaxBodyLength = 0xFFFFFF;

/// Throws std::length_error for a body that is too long.
std::string encode(PackageType type, std::string_view body = {});
/// The body is all that follows the header, whatever length that states. Throws DataError for less than a header.
Package decode(std::string_view buffer);

}  // namespace PackageProtocol
}  // namespace Torvik
