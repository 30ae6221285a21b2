#pragma once

#include <utility>
#include <vector>

#include "game/prelude.h"
#include "platform/engine/render/animation/animation.h"
#include "platform/engine/render/effects/particle_system.h"

namespace Meridel::Game {

/// The life of one pooled effect: works out how long it lasts, lets it die away and returns it to the pool.
class ParticleCtrller final : public Behaviour {
public:
    static constexpr float kEndless = -1;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    /// Sets the lifetime from its clips and particle systems.
    void CalcEffMaxTime();
    /// Makes it endless; with `forever`, also after it is next enabled.
    void SetMaxTimeUseless(bool forever);
    /// In seconds since it was enabled. kEndless here means that its time is up now.
    void ResetMaxTimeUseful(float newTime);
    /// Stops the emission, and ends the effect when the last particle has gone.
    void DestroyEffectGradually();
    /// Ends it at once, without the callback.
    void DestroyEffect(bool recycle);
    /// Shifts the drawing order of its particles and sprites from what it was at first.
    void SetAllLayers(int order);

    /// Runs once, when the effect has died away.
    Action overCallback;

private:
    float m_Time = 0;
    float m_maxTime = kEndless;
    bool m_ForeverExistTag = false;
    std::vector<Ref<ParticleSystem>> particle_systems;
    std::vector<Ref<Animation>> particle_animations;
    /// Those that looped at first, and do so again at the next use.
    std::vector<Ref<ParticleSystem>> listLoopPs;
    std::vector<std::pair<Ref<Renderer>, int>> originSorts;
};

}  // namespace Meridel::Game
