#include "game/classes.h"

namespace Meridel::Game {

void RegisterGameClasses([[maybe_unused]] ClassRegistry& classes) {
    // Start and scenes

    // Panels

    // The train line

    // Camera and effects
}

}  // namespace Meridel::Game
