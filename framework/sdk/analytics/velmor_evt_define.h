#pragma once

#include <string_view>

#include "framework/core/prelude.h"
#include "platform/base/text/enum_names.h"

namespace Torvik {

enum class CommonResultType { Fail, Success };

/// The parameters of our own event scheme, and counters for actions that are reported only every so often.
namespace VelmorEvtDefine {

enum class GameResultType { uncompleted, fail, success };
enum class PageClickType { to_func, to_page };

EnumMembers MembersOf(GameResultType);
EnumMembers MembersOf(PageClickType);

/// Setting it again is a warning, and keeps the count unless `cleanCount`.
void SetPlayerActionInterval(std::string_view type, int interval, bool cleanCount);
/// True when the count reaches the interval; it then starts again from 0. An error for a type without an interval.
bool AddPlayerActionCount(std::string_view type, int count);
/// 0, with an error, for a type without one.
int GetActionIntervalFromType(std::string_view type);

}  // namespace VelmorEvtDefine
}  // namespace Torvik
