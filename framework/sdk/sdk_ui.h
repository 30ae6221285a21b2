#pragma once

#include "framework/core/prelude.h"
#include "platform/base/text/enum_names.h"

namespace Torvik {

/// The ids of the services' panels.
enum class SDKUI {
    FBTestPanel = 200002,
    AdDisplayer = 200004,
    FBLoginPanel = 200006,
    FBLogoutPanel = 200007,
    FBPlayerInfoPanel = 200008,
    FBRankPanel = 200009,
    CrossExtensionPanel = 200010,
};

EnumMembers MembersOf(SDKUI);

}  // namespace Torvik
