#pragma once

#include <string>

/// The stand-in for the phone's secure settings.
namespace Platform::SecureSettings {

/// "androidId" under "host" in the script, else 16 hexadecimal digits that stay with the data folder. Throws
/// std::runtime_error while "secureSettings" there is false.
std::string androidId();

}  // namespace Platform::SecureSettings
