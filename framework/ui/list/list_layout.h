#pragma once

#include "framework/core/prelude.h"
#include "platform/base/text/enum_names.h"

namespace Torvik {

/// The way in which a list scrolls.
enum class Layout { Vertical, Horizontal };
EnumMembers MembersOf(Layout);

/// Where the cells of a single line stand across it.
enum class Alignment { Left, Mid, Right, Top, Bottom };
EnumMembers MembersOf(Alignment);

/// The index of the vector component along which it scrolls.
constexpr int AxisOf(Layout layout) {
    return layout == Layout::Vertical ? 1 : 0;
}

/// -1, 0 or 1: the side of the line's middle on which the cells stand. In a row, Top is the side of lower y.
int SideOf(Alignment alignment, Layout layout);

}  // namespace Torvik
