#pragma once

#include <string>
#include <string_view>

/// AES-128-CBC between a text and Base64, with a key and an initialisation vector that are made from two settings.
/// Everything throws Crypto::Error for a setting shorter than ten bytes.
namespace Torvik::EncryptUtil {

std::string AesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal);
/// Also throws Crypto::Error for a damaged text.
std::string UnAesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal);
/// The first 16 characters of the setting's Base64 text, in upper case.
std::string FormatByte(std::string_view strVal);

}  // namespace Torvik::EncryptUtil
