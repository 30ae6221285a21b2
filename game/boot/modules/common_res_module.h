#pragma once

#include "framework/core/actor/com.h"
#include "framework/res/res_holder.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// Loads what has been queued in the ResHolder, to be kept for the whole run.
class CommonResModule final : public AbstractModule {
public:
    [[nodiscard]] std::string_view moduleName() const override { return "CommonResModule"; }

    /// The place to queue sounds that must never wait for their load; the game has none.
    void HolderCommondAudio() {}

protected:
    void OnComAwake() override { ResHolder::S().loader().LoadSync(); }
};

}  // namespace Meridel::Game
