/*
 * Pins down the byte layouts of packages, messages, commands and varints with worked examples in
 * hex, using neither engine nor network. Each part is tried at its limits and with input that is
 * too short, out of range or malformed.
 */
#include <gtest/gtest.h>

#include "framework/sdk/websocket/package_protocol.h"
#include "framework/sdk/websocket/varint.h"
#include "platform/base/crypto.h"
#include "platform/base/values/json_fields.h"

namespace Testing {
namespace {

using namespace Torvik;
using namespace std::string_literals;
using Platform::DataError;
using Platform::Crypto::ToHex;

TEST(PackageProtocolTest, TheLengthIsWrittenInThreeBytesAndNotRead) {
    const auto headerFor = [](std::size_t length) {
        return ToHex(PackageProtocol::encode(PackageType::PKG_KICK, std::string(length, 'x')).substr(0, 4));
    };
    // Three different bytes show that the high one comes first, after the type byte 05.
    EXPECT_EQ(headerFor(0x010283), "05010283");
    EXPECT_EQ(headerFor(0xFFFFFF), "05ffffff");
    EXPECT_THROW(headerFor(0x1000000), std::length_error);

    // The suffix keeps the zero bytes, which would end a plain literal. The stated length is 1,
    // yet the whole body comes back, and an unknown type passes through.
    const Package package = PackageProtocol::decode("\xfe\0\0\x01xyz"s);
    EXPECT_EQ(static_cast<int>(package.type), 0xFE);
    EXPECT_EQ(package.body, "xyz");
    EXPECT_THROW(PackageProtocol::decode("\3\0\0"s), DataError);
}

TEST(MessageProtocolTest, EncodesAndDecodesTheHeader) {
    using namespace MessageProtocol;
    // 2c holds the type 2 and the low four bits of the flag 0x1C, and 0x1ABCD is cut to abcd.
    // Those two are shortened silently, while the numbers below throw.
    EXPECT_EQ(ToHex(encode(255, 0x1C, 200, 0x1ABCD, "x")), "ff2cc8abcd78");
    EXPECT_THROW(encode(256, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(encodeNotify(0, 0, -1, 0), std::out_of_range);

    const Message message = decode("\xff\x4c\xc8\x0b\xcdxyz");
    EXPECT_EQ(message.type, MessageType::MSG_PUSH);
    EXPECT_EQ(std::tuple(message.mid, message.flag, message.mainid, message.subid),
              std::tuple(255U, 12U, 200U, 0xBCDU));
    // The route gives the flag in decimal, 12, and the ids in hex, C8 and 0BCD.
    EXPECT_EQ(message.route + ' ' + message.data, "P12C80BCD xyz");
    // Four bytes are one short of the header; in the next line the type 5 is unknown.
    EXPECT_THROW(decode("\1\x21\1\1"), DataError);
    EXPECT_THROW(decode("\1\x51\1\1\1"), DataError);

    // The first character is not checked, either case will do, and whatever follows the eight
    // characters is ignored.
    const Command command = ParseCommand("?fC8aBcD and more");
    EXPECT_EQ(std::tuple(command.flag, command.mainid, command.subid), std::tuple(15, 200, 0xABCD));
    for (const char* text : {"", "C101000", "C10G0002", "C-010002"}) {
        EXPECT_THROW(ParseCommand(text), std::invalid_argument) << text;
    }

    std::string bytes = "abc";
    // Two bytes are needed from offset 2, but only one is left.
    EXPECT_THROW(writeShort(2, 1, bytes), std::out_of_range);
    EXPECT_THROW(readShort(2, bytes), std::out_of_range);
}

TEST(VarintTest, CoversTheWholeRangeAndSurvivesAnyBytes) {
    // Signs are folded in first: -2 becomes 3, and 150 becomes 300, written as ac 02.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "00"}, {-2, "03"}, {-64, "7f"}, {150, "ac02"}, {INT32_MAX, "feffffff0f"}, {INT32_MIN, "ffffffff0f"}};
    for (const auto& [number, hex] : cases) {
        EXPECT_EQ(ToHex(Encoder::encodeSInt32(std::to_string(number))), hex);
        EXPECT_EQ(Decoder::decodeSInt32(Encoder::encodeSInt32(number)), number);
    }
    EXPECT_EQ(ToHex(Encoder::encodeUInt32("4294967295")), "ffffffff0f");
    EXPECT_THROW(Encoder::encodeUInt32("-1"), std::invalid_argument);

    const auto read = [](std::size_t offset, const std::string& bytes) {
        // Starts at 99 so that a length left unset would show.
        std::size_t length = 99;
        const std::uint32_t value = Decoder::decodeUInt32(offset, bytes, length);
        return std::pair(value, static_cast<int>(length));
    };
    EXPECT_EQ(read(1, "x\xac\x02x"), std::pair(300U, 2));
    EXPECT_EQ(read(9, "x"), std::pair(0U, 0));
    // No byte ends the number, so all 20 are consumed and the value stays at its maximum.
    EXPECT_EQ(read(0, std::string(20, '\xff')), std::pair(UINT32_MAX, 20));
}

}  // namespace
}  // namespace Testing
