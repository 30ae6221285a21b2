#include "platform/host/phone/secure_settings.h"

#include <stdexcept>

#include "platform/host/host.h"
#include "platform/host/stand_in.h"

namespace Platform::SecureSettings {

std::string androidId() {
    kHostService.Record("getString", {{"name", "android_id"}});
    if (!kHostService.Setting("secureSettings", true)) throw std::runtime_error("The secure settings cannot be read.");
    return kHostService.Setting("androidId", Host::deviceId().substr(16));
}

}  // namespace Platform::SecureSettings
