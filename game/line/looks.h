#pragma once

#include <span>

#include "game/prelude.h"
#include "platform/engine/scene/node.h"

namespace Meridel::Game {

/// Shows the look at `index` and hides the others: all of them, if there is no such look.
inline void ShowOnly(std::span<const Ref<Node>> looks, int index) {
    for (int i = 0; const Ref<Node>& look : looks) look->SetActive(i++ == index);
}

}  // namespace Meridel::Game
