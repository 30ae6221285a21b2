#pragma once

#include <vector>

#include "game/prelude.h"
#include "platform/engine/render/effects/particle_system.h"
#include "platform/engine/render/effects/trail_renderer.h"
#include "platform/engine/scene/node.h"

namespace Meridel::Game {

/// One ore car of the train. It earns at every miner, and carries ore from there to the station.
class TrainBase final : public Behaviour {
public:
    /// The car whose collider `node` is; null for anything else.
    static Ref<TrainBase> Of(const Node& node) { return node.HasTag("Train") ? node.Get<TrainBase>() : nullptr; }

    void Describe(Fields& fields) override;
    void Update() override;

    /// `isFirst` is for the cars that a scene starts with, which appear without fanfare.
    void UpdateTrain(int lv, bool isFirst, bool haveMineral);
    /// Earns its income, and shows that over `uiRoot`.
    void GetCoins(Node& uiRoot);
    void AddMineral();
    [[nodiscard]] bool HaveMineral() const;
    /// Hands over its ore, if it has any.
    void HideMineral();

    int level = 1;
    /// Coins at each miner.
    int income = 10;

private:
    /// One look for each level.
    std::vector<Ref<Node>> m_LstBodys;
    std::vector<Ref<Node>> m_LstMineral;
    Ref<ParticleSystem> m_Par;
    Ref<ParticleSystem> m_ParSpeed;
    std::vector<Ref<TrailRenderer>> m_LstTrail;
};

}  // namespace Meridel::Game
