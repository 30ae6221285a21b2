#pragma once

#include <string_view>

namespace Torvik::AndroidPermissionDefine {

/// Despite its name.
inline constexpr std::string_view STORAGE_PERMISSION = "android.permission.ACCESS_NETWORK_STATE";
inline constexpr std::string_view INTERNET = "android.permission.INTERNET";
inline constexpr std::string_view ACCESS_WIFI_STATE = "android.permission.ACCESS_WIFI_STATE";
inline constexpr std::string_view READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
inline constexpr std::string_view READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr std::string_view WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
inline constexpr std::string_view ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
inline constexpr std::string_view WAKE_LOCK = "android.permission.WAKE_LOCK";
inline constexpr std::string_view REQUEST_INSTALL_PACKAGES = "android.permission.REQUEST_INSTALL_PACKAGES";

}  // namespace Torvik::AndroidPermissionDefine
