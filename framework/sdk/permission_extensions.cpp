#include "framework/sdk/permission_extensions.h"

namespace Torvik::CustomExtensions {

std::vector<std::string> SensitivePermissions() {
    return {"android.permission.READ_PHONE_STATE", "android.permission.WRITE_EXTERNAL_STORAGE",
            "android.permission.ACCESS_COARSE_LOCATION"};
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
    for (const std::string& permission : SensitivePermissions()) RequestPermission(permission);
}

}  // namespace Torvik::CustomExtensions
