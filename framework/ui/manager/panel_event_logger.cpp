/*
 * Pairs each PanelEventLogType value with its name, in a static table that outlives the call.
 */
#include "framework/ui/manager/panel_event_logger.h"

namespace Torvik {

EnumMembers MembersOf(PanelEventLogType) {
    using enum PanelEventLogType;
    static constexpr EnumMember kMembers[] = {
        {None, "None"}, {Single, "Single"}, {LifeCircleSingle, "LifeCircleSingle"}, {Repeat, "Repeat"}, {Mix, "Mix"}};
    return kMembers;
}

}  // namespace Torvik
