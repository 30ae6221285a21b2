#pragma once

#include <string_view>

#include "framework/core/prelude.h"
#include "framework/table/table_meta_data.h"
#include "platform/base/core/delegate.h"
#include "platform/base/core/run_local.h"
#include "platform/base/values/value.h"

namespace Torvik {

/// What the services ask of the ads, which lie above them and fill this in ahead of SDKMgr::Init. All of it is called
/// on the main thread.
struct AdsLink {
    static AdsLink& S() { return RunLocal<AdsLink>(); }

    /// Starts the ad networks.
    Action init;
    /// The cool-downs of interstitials, as "-1|22|-1|-1".
    Delegate<void(std::string_view config)> initRemoteInterCd;
    Delegate<void(int tick)> setGroupWaitTick;
    /// The five thresholds of revenue, as texts, from the top 50% to the top 10%.
    Delegate<void(const Args& thresholds)> initTaichi25;
    /// The three thresholds of levels and the three of rewarded videos, as texts, each from the top 40% to the top 30%.
    Delegate<void(const Args& thresholds)> initGg;
    /// The table ad_config, and what follows when it has been read anew.
    Delegate<TDTableMetaData()> adTable;
    Action reInitAllAdData;
};

}  // namespace Torvik
