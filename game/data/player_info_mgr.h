#pragma once

#include "game/data/game_data.h"

namespace Meridel::Game {

/// Loads the player's progress and saves it from then on. `PlayerInfoMgr::data()` reaches it from anywhere.
class PlayerInfoMgr final : public DataClassHandler<GameData> {
public:
    PlayerInfoMgr();

    /// The dirty flag that every GameData shares.
    static DataDirtyRecorder& dataDirtyRecorder();
    /// Hands the player's level, coins and diamonds to the analytics, as the data that every event carries.
    static void ResetCommomAnalysisData();
};

}  // namespace Meridel::Game
