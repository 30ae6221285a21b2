#pragma once

#include "game/prelude.h"
#include "platform/engine/game_time.h"

namespace Meridel::Game {

/// Whether the speed boost of a tap on the scene is on.
inline bool IsTurbo() {
    return Time::timeScale() > 1.9f;
}

}  // namespace Meridel::Game
