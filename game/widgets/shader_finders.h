#pragma once

#include "game/prelude.h"
#include "platform/engine/scene/node.h"

namespace Meridel::Game {

// Marks that a template may carry. A material comes out of its bundle with its shader, so they have nothing to find.

class SpineUIShaderFinder final : public Behaviour {};

class CustomShaderFinder final : public Behaviour {
public:
    void DoFinder() {}
};

}  // namespace Meridel::Game
