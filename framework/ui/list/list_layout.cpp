/*
 * Pairs the enum values with their names, and turns an alignment into a sign that callers multiply
 * by an offset.
 */
#include "framework/ui/list/list_layout.h"

namespace Torvik {

EnumMembers MembersOf(Layout) {
    static constexpr EnumMember kMembers[] = {{Layout::Vertical, "Vertical"}, {Layout::Horizontal, "Horizontal"}};
    return kMembers;
}

EnumMembers MembersOf(Alignment) {
    using enum Alignment;
    static constexpr EnumMember kMembers[] = {
        {Left, "Left"}, {Mid, "Mid"}, {Right, "Right"}, {Top, "Top"}, {Bottom, "Bottom"}};
    return kMembers;
}

// An alignment meant for the other layout, such as Top in a column, gives 0 like Mid.
int SideOf(Alignment alignment, Layout layout) {
    const bool column = layout == Layout::Vertical;
    if (alignment == (column ? Alignment::Left : Alignment::Top)) return -1;
    return alignment == (column ? Alignment::Right : Alignment::Bottom) ? 1 : 0;
}

}  // namespace Torvik
