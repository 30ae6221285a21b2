#pragma once

#include "game/prelude.h"
#include "platform/engine/render/effects/particle_system.h"

namespace Meridel::Game {

/// Takes the ore off every car that rolls through the station.
class StationBase final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("m_Par", m_Par); }
    void OnContact(Node& other) override;

private:
    Ref<ParticleSystem> m_Par;
};

}  // namespace Meridel::Game
