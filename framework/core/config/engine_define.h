#pragma once

#include <string_view>

namespace Torvik::EngineDefine {

/// The preference that switches vibration: on when it is absent or above 0.
inline constexpr std::string_view BUZZ_STATE = "BuzzState";

}  // namespace Torvik::EngineDefine
