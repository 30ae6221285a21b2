#pragma once

#include <string_view>

#include "framework/core/singleton/singleton.h"

namespace Torvik {

/// Toasts: short texts that rise and fade over everything.
class FloatMessage final : public TSingleton<FloatMessage> {
public:
    void ShowMsg(std::string_view text);
    /// The same on EngineUI::LightMessagePanel.
    void ShowLightMsg(std::string_view text);
};

}  // namespace Torvik
