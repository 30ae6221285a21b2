#pragma once

#include "framework/ui/world/world_ui.h"
#include "game/prelude.h"
#include "platform/engine/render/effects/particle_system.h"

namespace Meridel::Game {

/// A coin that jumps aside, flies to its target with a trail, and returns to the instance pool.
class WorldUI_Coin final : public WorldUIBindTransform {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    /// Without a target it returns to the pool at once.
    void SetValue(Ref<Node> target);

private:
    void TakeOff();
    void Despawn();

    Ref<ParticleSystem> m_Par;
};

}  // namespace Meridel::Game
