#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/player_info_mgr.h"
#include "game/define.h"
#include "game/ui_id.h"
#include "tests/support/engine_test.h"

namespace Testing {

/// What a prepared save file holds; by default a new game. Nothing checks that it is a possible one.
struct SavedGame {
    std::string coins = "0";
    std::vector<int> cars{1};
    int pits = 0;
    int miners = 1;
    int carsAdded = 1;
    int merges = 0;
    std::string lastPlayTime = "0";
};

/// The real game from its real package, on a screen of 540 by 960 pixels but without a window.
class GameTest : public EngineTest {
protected:
    using UpgradeType = Meridel::Game::Define::UpgradeType;

    void Configure(Platform::EngineSetup& setup) override;

    /// Opens the boot scene, and runs no frame.
    void Launch();
    /// Launches, and runs until the loading panel has gone. Throws if it does not go.
    void BootToMine();
    void BootToMine(const SavedGame& save);
    /// Runs a launched game until then.
    void WaitForMine();
    /// Replaces the save file, before the game is launched.
    static void WriteSave(const SavedGame& save);

    static Meridel::Game::GameData& progress() { return *Meridel::Game::PlayerInfoMgr::data(); }

    /// Whether the upgrade's button is enabled.
    static bool CanBuy(UpgradeType type);
    /// Taps the screen where the upgrade's button is, which takes two frames.
    void TapUpgrade(UpgradeType type) { Tap(UpgradeButton(type)); }
    /// Taps the middle of the mine, which boosts.
    void TapScene();

    static bool IsOpen(Platform::EnumValue panel);
    /// A node of an open panel, by its path. Throws if there is none.
    static Platform::Node& Widget(Platform::EnumValue panel, std::string_view path = ".");
    static std::string TextOf(Platform::EnumValue panel, std::string_view path);
    static Platform::Node& UpgradeButton(UpgradeType type);
};

}  // namespace Testing
