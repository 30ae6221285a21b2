/*
 * Keeps its node alive through scene changes from the moment it wakes.
 */
#pragma once

#include "game/prelude.h"
#include "platform/engine/scene/node.h"

namespace Meridel::Game {

class PersistAcrossScenes final : public Behaviour {
public:
    void Awake() override { node().KeepAcrossScenes(); }
};

}  // namespace Meridel::Game
