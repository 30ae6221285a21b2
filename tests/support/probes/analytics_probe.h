#pragma once

#include <string>
#include <vector>

namespace Testing::AnalyticsProbe {

/// Starts the hub with adapters that only take notes, in place of the real ones.
void Install();
/// What the hub has sent since the last call: "event", "event/label" and "Pay/cash/coin". A "+" follows an event that
/// the attribution service got as well.
std::vector<std::string> Take();

}  // namespace Testing::AnalyticsProbe
