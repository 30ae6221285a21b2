#pragma once

#include <string>

#include "framework/core/prelude.h"

namespace Torvik::DeviceID {

/// "android" if it is empty or cannot be read.
std::string GetAndroidID();
/// That, "_" and the device's own identifier.
std::string Get();

}  // namespace Torvik::DeviceID
