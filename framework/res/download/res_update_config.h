#pragma once

#include <string_view>

/// The addresses of the update service.
namespace Torvik::ResUpdateConfig {

inline constexpr std::string_view RES_WEB_URL;
inline constexpr std::string_view ZIP_WEB_URL;

}  // namespace Torvik::ResUpdateConfig
