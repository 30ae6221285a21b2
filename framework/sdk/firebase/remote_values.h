#pragma once

#include "framework/sdk/config/sdk_config.h"
#include "platform/base/text/text_map.h"

/// The keys of Firebase's remote configuration, their defaults, and who gets the values that are active.
namespace Torvik::RemoteValues {

TextMap Defaults(const FirebaseConfig& config);

/// The thresholds of the milestone events.
void HandToMilestones();
/// The cool-downs of interstitials and the tick of the bidding groups.
void HandToAds();

}  // namespace Torvik::RemoteValues
