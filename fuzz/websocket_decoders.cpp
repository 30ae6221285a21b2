#include <string>

#include "framework/sdk/websocket/package_protocol.h"
#include "framework/sdk/websocket/varint.h"
#include "fuzz/fuzz_support.h"
#include "platform/base/values/json_fields.h"

// A binary frame from the game's server: its package, the message in a data package, and the data read as varints.
// Every decoded value must encode back to the bytes that it came from.

namespace {

using namespace Torvik;

void ReadMessage(std::string_view body) {
    Message message;
    try {
        message = MessageProtocol::decode(body);
    } catch (const Platform::DataError&) {
        return;
    }
    using Encode = decltype(&MessageProtocol::encode);
    const Encode encode = message.type == MessageType::MSG_REQUEST  ? &MessageProtocol::encode
                          : message.type == MessageType::MSG_NOTIFY ? &MessageProtocol::encodeNotify
                                                                    : nullptr;
    if (!encode) return;
    const std::string again = encode(static_cast<int>(message.mid), static_cast<int>(message.flag),
                                     static_cast<int>(message.mainid), static_cast<int>(message.subid), message.data);
    Fuzz::Check(again == body, "a message encodes back to its bytes");
}

void ReadVarints(std::string_view bytes) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < bytes.size(); offset += length) {
        const std::uint32_t value = Decoder::decodeUInt32(offset, bytes, length);
        Fuzz::Check(length > 0 && offset + length <= bytes.size(), "a varint lies within its bytes");
        Fuzz::Check(Decoder::decodeUInt32(Encoder::encodeUInt32(value)) == value, "an unsigned varint round trip");
        const std::int32_t sign = Decoder::decodeSInt32(bytes.substr(offset, length));
        Fuzz::Check(Decoder::decodeSInt32(Encoder::encodeSInt32(sign)) == sign, "a signed varint round trip");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view frame = Fuzz::Bytes(data, size);
    // The manager drops a frame that is shorter than a header before decoding it.
    if (frame.size() < PackageProtocol::HEADER_LENGTH) return 0;
    const Package package = PackageProtocol::decode(frame);
    if (package.type == PackageType::PKG_DATA) ReadMessage(package.body);
    ReadVarints(package.body);
    return 0;
}
