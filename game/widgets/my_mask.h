#pragma once

#include "game/prelude.h"
#include "platform/engine/canvas/canvas.h"

namespace Meridel::Game {

/// A mask that also clips the particles below it, to where it stands on its first frame. It is made for a canvas named
/// "Canvas" about the world's origin, of 100 units to the world's unit, that shrinks with a screen narrower than
/// 160:189. Under the framework's UI root use EffectMask.
class MyMask final : public Mask {
public:
    void Start() override;
};

}  // namespace Meridel::Game
