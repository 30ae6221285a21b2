#pragma once

#include "framework/core/prelude.h"
#include "platform/base/text/enum_names.h"

namespace Torvik {

/// The ids of the framework's panels. The game's count from 0 and the services' from 200000.
enum class EngineUI {
    Engine = 100000,
    FloatMessagePanel,
    LightMessagePanel,
    MsgBoxPanel,
    TransitionPanel,
    HighlightMaskPanel,
    GuideHandPanel,
    GuidePanel,
    MaskPanel,
    ColorFadeTransition,
    ExitPanel,
    RatePanel,
};

EnumMembers MembersOf(EngineUI);

}  // namespace Torvik
