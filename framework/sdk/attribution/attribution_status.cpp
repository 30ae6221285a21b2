/*
 * Normalizes attribution statuses and answers questions about the stored one.
 */
#include "framework/sdk/attribution/attribution_status.h"

#include "framework/core/prelude.h"
#include "platform/base/text/text.h"
#include "platform/host/prefs.h"

namespace Torvik::AttributionStatus {

std::string Normalize(std::string_view status) {
    return Text::ToLower(Text::Trim(status));
}

bool IsOrganic() {
    return Normalize(Prefs::GetString(kPreferenceKey)) == "organic";
}

// Not the opposite of IsOrganic: both are false while no status is stored.
bool IsNonOrganic() {
    return Normalize(Prefs::GetString(kPreferenceKey)) == "non-organic";
}

}  // namespace Torvik::AttributionStatus
