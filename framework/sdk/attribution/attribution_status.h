#pragma once

#include <string>
#include <string_view>

/// Where the install came from, as the attribution service first reported it.
namespace Torvik::AttributionStatus {

inline constexpr std::string_view kPreferenceKey = "AppsFlyerAttr";

/// Trimmed and in lower case.
std::string Normalize(std::string_view status);

// Until a status has arrived, an install is neither.
bool IsOrganic();
bool IsNonOrganic();

}  // namespace Torvik::AttributionStatus
