#pragma once

#include <string_view>

#include "framework/core/prelude.h"
#include "platform/base/text/enum_names.h"

namespace Torvik {

/// How the opening and closing of a panel is reported; None is not reported at all.
enum class PanelEventLogType { None, Single, LifeCircleSingle, Repeat, Mix };
EnumMembers MembersOf(PanelEventLogType);

/// Hears of panels opening and closing, once it is installed in the UIMgr.
class IPanelEventLogger {
public:
    virtual ~IPanelEventLogger() = default;

    virtual void LogPanelOpen(std::string_view name, PanelEventLogType eventType) = 0;
    virtual void LogPanelClose(std::string_view name, PanelEventLogType eventType) = 0;
};

}  // namespace Torvik
