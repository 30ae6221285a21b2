#pragma once

#include "framework/core/actor/com.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// Adds the game's commands, triggers and enums to the guide engine. The shipped game has no guides and never starts
/// it.
class GuideModule final : public AbstractModule {
public:
    [[nodiscard]] std::string_view moduleName() const override { return "GuideModule"; }

    /// Once, after the tables are read. Does nothing while the AppConfig's guide switch is off.
    void StartGuide();
};

}  // namespace Meridel::Game
