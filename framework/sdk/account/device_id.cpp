/*
 * Builds a device identifier from two parts, for instance "android_abc" when the first cannot be
 * read and the host gives "abc".
 */
#include "framework/sdk/account/device_id.h"

#include "platform/base/diagnostics/log_sink.h"
#include "platform/host/host.h"
#include "platform/host/phone/secure_settings.h"

namespace Torvik::DeviceID {

std::string GetAndroidID() {
    std::string id;
    // The variable lives outside the guarded call, so a failed read leaves it empty and takes the
    // same fallback as an empty id.
    Guarded([&] { id = SecureSettings::androidId(); });
    return id.empty() ? "android" : id;
}

std::string Get() {
    return GetAndroidID() + "_" + Host::deviceId();
}

}  // namespace Torvik::DeviceID
