/*
 * Answers account queries straight from the host's static functions, without keeping any state or
 * caching a result.
 */
#include "framework/sdk/account/account_adapter.h"

#include "platform/host/host.h"
#include "platform/host/host_activity.h"

namespace Torvik {

std::string AndroidAccountAdapter::GetOpenUdid() const {
    return HostActivity::GetOpenUdid();
}

int AndroidAccountAdapter::GetSystemVersion() const {
    return HostActivity::GetAndroidVersion();
}

// The order matters: encrypted bytes have hardly any redundancy left, so compressing them
// afterwards would gain almost nothing.
std::optional<std::string> AndroidAccountAdapter::Encrypt(std::string_view json) const {
    return HostActivity::HttpEncrypt(HostActivity::HttpCompress(json));
}

std::optional<std::string> AndroidAccountAdapter::Decrypt(std::string_view data) const {
    return HostActivity::HttpDecrypt(data);
}

std::string DefauleAccountAdapter::GetOpenUdid() const {
    return Host::deviceId();
}

}  // namespace Torvik
