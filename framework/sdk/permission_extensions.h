#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/host/permissions.h"

/// Runtime permissions, by Android's full names. The callbacks get the name, and do not run on the main thread.
namespace Torvik::CustomExtensions {

/// The phone's state, its storage and its coarse location.
std::vector<std::string> SensitivePermissions();

bool IsPermissionGranted(std::string_view permission);
/// Does nothing, and calls nothing back, for a permission that is granted already.
void RequestPermission(std::string permission, Permissions::Callback onGranted = {},
                       Permissions::Callback onDenied = {}, Permissions::Callback onDeniedAndDontAskAgain = {});
/// One request for all of them, granted already or not.
void RequestPermissions(std::vector<std::string> permissions, Permissions::Callback onGranted = {},
                        Permissions::Callback onDenied = {}, Permissions::Callback onDeniedAndDontAskAgain = {});
/// One request for each that is not yet granted.
void RequestSensitivePermissions();

}  // namespace Torvik::CustomExtensions
