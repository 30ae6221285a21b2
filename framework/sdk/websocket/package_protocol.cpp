/*
 * Puts a four-byte header before a body and takes it off again; type and length are written
 * together as one big-endian 32-bit number.
 */
#include "framework/sdk/websocket/package_protocol.h"

#include "framework/sdk/websocket/message_protocol.h"
#include "platform/base/values/json_fields.h"

namespace Torvik::PackageProtocol {

std::string encode(PackageType type, std::string_view body) {
    if (body.size() > kMaxBodyLength) throw std::length_error("The body is too long for a package");
    std::string package(HEADER_LENGTH, '\0');
    // The check above keeps the size out of the type's byte: a heartbeat (3) without a body
    // becomes 03 00 00 00.
    MessageProtocol::writeInt(0, static_cast<std::uint32_t>(type) << 24 | static_cast<std::uint32_t>(body.size()),
                              package);
    return package.append(body);
}

Package decode(std::string_view buffer) {
    if (buffer.size() < HEADER_LENGTH) throw Platform::DataError("The package is shorter than its header");
    return {static_cast<PackageType>(static_cast<unsigned char>(buffer[0])), std::string(buffer.substr(HEADER_LENGTH))};
}

}  // namespace Torvik::PackageProtocol
