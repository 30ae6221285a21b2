#pragma once

#include "framework/core/actor/com.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// Registers every panel that the game can open.
class UIDataModule final : public AbstractModule {
public:
    [[nodiscard]] std::string_view moduleName() const override { return "UIDataModule"; }

    /// The panels that are built in, because they show before any bundle can be loaded.
    static void RegisterStaticPanel();

protected:
    void OnComAwake() override;

private:
    static void InitUIPath();
    static void RegisterAllPanel();
};

}  // namespace Meridel::Game
