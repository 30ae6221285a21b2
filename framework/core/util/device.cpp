/*
 * Passes requests for vibration, network state, the local address and the device's identity on to
 * the host platform.
 */
#include "framework/core/util/device.h"

#include "framework/core/config/engine_define.h"
#include "platform/host/host.h"
#include "platform/host/prefs.h"
#include "platform/host/vibrator.h"
#include "platform/net/addresses.h"

namespace Torvik {

void CustomExtensions::DoBuzz(std::int64_t milliseconds) {
    // A preference that was never stored counts as 1, so vibration is on until a value of 0 or
    // less is stored.
    if (Prefs::GetInt(EngineDefine::BUZZ_STATE, 1) > 0) Vibrator::Vibrate(milliseconds);
}

bool CustomExtensions::GetInternetState() {
    return Host::isNetworkReachable();
}

std::string CustomExtensions::GetLocalIPv4() {
    const std::vector<std::string> addresses = Net::IPv4AddressesOf(Net::hostName());
    return addresses.empty() ? std::string() : addresses.front();
}

std::string DeviceInfoHelper::GetDeviceModel() {
    return Host::deviceModel();
}

std::string DeviceInfoHelper::GetUUID() {
    return Host::deviceId();
}

}  // namespace Torvik
