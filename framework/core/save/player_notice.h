#pragma once

#include <string_view>

#include "platform/base/core/delegate.h"
#include "platform/base/core/run_local.h"

namespace Torvik {

/// Tells the player, in a short line on screen, what would otherwise only reach the log. The toasts lie above the
/// core, so start-up fills this in; until then nothing is shown. For the main thread.
struct PlayerNotice {
    static PlayerNotice& S() { return RunLocal<PlayerNotice>(); }
    static void Show(std::string_view text) {
        if (S().show) S().show(text);
    }

    Delegate<void(std::string_view text)> show;
};

}  // namespace Torvik
