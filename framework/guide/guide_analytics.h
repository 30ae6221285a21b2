#pragma once

#include <string_view>

#include "framework/core/prelude.h"
#include "platform/base/core/delegate.h"
#include "platform/base/core/run_local.h"

namespace Torvik {

/// Where the steps report their starts and finishes. Start-up connects it to the analytics hub.
struct GuideAnalytics {
    static GuideAnalytics& S() { return RunLocal<GuideAnalytics>(); }

    Delegate<void(std::string_view eventId, std::string_view label)> customEvent;
};

}  // namespace Torvik
