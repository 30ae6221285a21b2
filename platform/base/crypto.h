#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Raw bytes go in and come out as strings.
namespace Platform::Crypto {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES-128 in CBC mode with PKCS#7 padding. Throws Error unless `key` and `iv` are 16 bytes each.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
/// Also throws Error for bytes whose length or padding is wrong.
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string HmacSha1(std::string_view data, std::string_view key);
std::string Md5(std::string_view data);
/// Fit for keys.
std::string RandomBytes(std::size_t count);

/// With padding and without line breaks.
std::string ToBase64(std::string_view bytes);
/// Skips white space. Throws Error for any other text that ToBase64 does not write.
std::string FromBase64(std::string_view text);
/// In lower case.
std::string ToHex(std::string_view bytes);

}  // namespace Platform::Crypto
