/*
 * Encryption comes before Base64 on the way out, and the reverse on the way in; both directions
 * derive key and vector through FormatByte, so they need the same two settings.
 */
#include "framework/core/save/encrypt_util.h"

#include "framework/core/prelude.h"
#include "platform/base/crypto.h"
#include "platform/base/text/text.h"

namespace Torvik::EncryptUtil {

std::string AesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    return Crypto::ToBase64(Crypto::AesEncrypt(value, FormatByte(keyVal), FormatByte(ivVal)));
}

std::string UnAesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    return Crypto::AesDecrypt(Crypto::FromBase64(value), FormatByte(keyVal), FormatByte(ivVal));
}

std::string FormatByte(std::string_view strVal) {
    constexpr std::size_t kLength = 16;
    const std::string text = Crypto::ToBase64(strVal);
    // Base64 makes four characters of every three bytes or remainder: nine bytes give 12, ten give
    // 16.
    if (text.size() < kLength) throw Crypto::Error("A setting behind a key needs at least 10 bytes");
    return Text::ToUpper(text.substr(0, kLength));
}

}  // namespace Torvik::EncryptUtil
