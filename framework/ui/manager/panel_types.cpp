/*
 * Names the single flags of PanelHideMask; a combination such as 3 has no entry.
 */
#include "framework/ui/manager/panel_types.h"

namespace Torvik {

EnumMembers MembersOf(PanelHideMask) {
    using enum PanelHideMask;
    static constexpr EnumMember kMembers[] = {{None, "None"}, {UnInteractive, "UnInteractive"}, {Hide, "Hide"}};
    return kMembers;
}

}  // namespace Torvik
