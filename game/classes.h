#pragma once

#include "game/prelude.h"
#include "platform/engine/class_registry.h"

namespace Meridel::Game {

/// The game's classes that content may name.
void RegisterGameClasses(ClassRegistry& classes);

}  // namespace Meridel::Game
