/*
 * Pairs each SDKUI panel id with its spelling for EnumMembers; a panel added to the enumeration
 * needs a row here as well.
 */
#include "framework/sdk/sdk_ui.h"

namespace Torvik {

EnumMembers MembersOf(SDKUI) {
    using enum SDKUI;
    static constexpr EnumMember kMembers[] = {
        {FBTestPanel, "FBTestPanel"},
        {AdDisplayer, "AdDisplayer"},
        {FBLoginPanel, "FBLoginPanel"},
        {FBLogoutPanel, "FBLogoutPanel"},
        {FBPlayerInfoPanel, "FBPlayerInfoPanel"},
        {FBRankPanel, "FBRankPanel"},
        {CrossExtensionPanel, "CrossExtensionPanel"},
    };
    return kMembers;
}

}  // namespace Torvik
