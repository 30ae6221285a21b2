/*
 * Wraps the platform's permission requests. A single request is dropped if the permission is
 * granted already and otherwise goes through the list version, which passes its list on
 * unfiltered. The sensitive set is asked for one by one on the filtered path.
 */
#include "framework/sdk/permission_extensions.h"

#include "framework/sdk/device/android_permission_define.h"

namespace Torvik::CustomExtensions {

std::vector<std::string> SensitivePermissions() {
    using namespace AndroidPermissionDefine;
    return {std::string(READ_PHONE_STATE), std::string(WRITE_EXTERNAL_STORAGE), std::string(ACCESS_COARSE_LOCATION)};
}

bool IsPermissionGranted(std::string_view permission) {
    return Permissions::IsGranted(permission);
}

void RequestPermission(std::string permission, Permissions::Callback onGranted, Permissions::Callback onDenied,
                       Permissions::Callback onDeniedAndDontAskAgain) {
    if (IsPermissionGranted(permission)) return;
    RequestPermissions({std::move(permission)}, std::move(onGranted), std::move(onDenied),
                       std::move(onDeniedAndDontAskAgain));
}

void RequestPermissions(std::vector<std::string> permissions, Permissions::Callback onGranted,
                        Permissions::Callback onDenied, Permissions::Callback onDeniedAndDontAskAgain) {
    Permissions::Request(std::move(permissions),
                         {std::move(onGranted), std::move(onDenied), std::move(onDeniedAndDontAskAgain)});
}

void RequestSensitivePermissions() {
    // No callbacks are passed, so the outcome is not reported here. With one of the three granted
    // already, two requests go out.
    for (const std::string& permission : SensitivePermissions()) RequestPermission(permission);
}

}  // namespace Torvik::CustomExtensions
