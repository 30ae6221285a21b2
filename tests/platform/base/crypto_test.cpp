/*
 * Compares hashes, AES and Base64 with fixed answers, and checks which input is refused with an
 * Error.
 */
#include "platform/base/crypto.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Platform;
using namespace Crypto;

TEST(Crypto, MatchesKnownAnswers) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(HmacSha1("what do ya want for nothing?", "Jefe")), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(ToHex(HmacSha1({}, {})), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");

    const std::string cipher = AesEncrypt("sixteen bytes...", "0123456789abcdef", "fedcba9876543210");
    EXPECT_EQ(ToBase64(cipher), "9Vs2ECsku5/otaXbcMuSWLQabKnHtfrTlLu6rrJAWiE=");
    EXPECT_EQ(AesDecrypt(cipher, "0123456789abcdef", "fedcba9876543210"), "sixteen bytes...");
    // Sixteen bytes of text encrypt to 32, as padding adds a whole block. Without its first byte
    // the cipher has 31, which is no multiple of 16.
    EXPECT_THROW(AesDecrypt(cipher.substr(1), "0123456789abcdef", "fedcba9876543210"), Error);
    EXPECT_THROW(AesDecrypt(cipher, "another key.....", "fedcba9876543210"), Error);
    EXPECT_THROW(AesEncrypt("", "short", "fedcba9876543210"), Error);
}

TEST(Crypto, Base64KeepsEveryByteAndRefusesOtherText) {
    // Sizes 0 to 4 meet each possible amount of padding.
    for (std::size_t size = 0; size < 5; ++size) {
        EXPECT_EQ(FromBase64(ToBase64(std::string(size, '\0'))), std::string(size, '\0'));
    }
    EXPECT_EQ(FromBase64("Zm9v\r\nYg==\n"), "foob");
    // In turn: missing padding, too much of it, text after it, and a character outside the
    // alphabet. Line breaks, as above, are skipped.
    for (const char* text : {"Zm9", "Z===", "Zg==Zg==", "Zm9!"}) EXPECT_THROW(FromBase64(text), Error) << text;
}

}  // namespace
}  // namespace Testing
