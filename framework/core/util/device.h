#pragma once

#include <cstdint>
#include <string>

#include "framework/core/prelude.h"

namespace Torvik {

namespace CustomExtensions {

/// Vibrates, unless the player has switched that off.
void DoBuzz(std::int64_t milliseconds);
bool GetInternetState();
/// The first IPv4 address of this host's name; empty if it has none.
std::string GetLocalIPv4();

}  // namespace CustomExtensions

namespace DeviceInfoHelper {

std::string GetDeviceModel();
std::string GetUUID();

// The device has no advertising identifier.
inline std::string GetIDFA() {
    return {};
}
inline bool HasIDFA() {
    return false;
}

}  // namespace DeviceInfoHelper
}  // namespace Torvik
