/*
 * Times one effect from its enabling to its return to the pool. Awake collects the parts once, and
 * OnEnable restores what the previous use switched off and computes the lifetime. Update adds up
 * the time and, once the lifetime is over, calls DestroyEffectGradually in each frame until the
 * particles are gone or the fade has taken too long. A negative m_maxTime means that no end is
 * set.
 */
#include "game/effects/particle_ctrller.h"

#include <algorithm>

#include "platform/engine/game_time.h"
#include "platform/engine/render/sprite/sprite_renderer.h"
#include "platform/engine/scene/instance_pool.h"

namespace Meridel::Game {
namespace {

/// Seconds after which particles that refuse to die are cut off.
constexpr float kLongestFade = 5;

}  // namespace

void ParticleCtrller::Awake() {
    particle_systems = node().GetAllInChildren<ParticleSystem>();
    particle_animations = node().GetAllInChildren<Animation>();
    for (const auto& system : particle_systems) originSorts.emplace_back(system, system->sortingOrder());
    for (const auto& sprite : node().GetAllInChildren<SpriteRenderer>()) {
        originSorts.emplace_back(sprite, sprite->sortingOrder());
    }
}

void ParticleCtrller::OnEnable() {
    m_Time = 0;
    CalcEffMaxTime();
    for (const auto& system : listLoopPs) system->settings().loop = true;
    for (const auto& system : particle_systems) system->setEmissionEnabled(true);
    // The tag is used up here, so it covers a single enabling. It must come after CalcEffMaxTime,
    // which would overwrite the endless time.
    if (std::exchange(m_ForeverExistTag, false)) m_maxTime = kEndless;
}

void ParticleCtrller::Update() {
    m_Time += Time::deltaTime();
    if (m_maxTime >= 0 && m_maxTime <= m_Time) DestroyEffectGradually();
}

void ParticleCtrller::CalcEffMaxTime() {
    m_maxTime = 0;
    for (const auto& animation : particle_animations) {
        if (animation->clip()) m_maxTime = std::max(m_maxTime, animation->clip()->length());
    }
    // The longest delay and the longest span may come from different systems, so the sum can
    // exceed what any one needs: delay 2 with span 1, and delay 0 with span 4, give 6 seconds.
    float delay = 0;
    float span = 0;
    for (const auto& system : particle_systems) {
        const ParticleSettings& settings = system->settings();
        delay = std::max(delay, settings.startDelay);
        span = std::max({span, system->startLifetime(), settings.duration});
        // Looping is noted here because DestroyEffectGradually turns it off. On a later use the
        // flag may still be off, but the system is already in the list.
        if (settings.loop && std::ranges::count(listLoopPs, system) == 0) listLoopPs.push_back(system);
    }
    m_maxTime = std::max(m_maxTime, delay + span);
}

void ParticleCtrller::SetMaxTimeUseless(bool forever) {
    m_maxTime = kEndless;
    m_ForeverExistTag = forever;
}

// Setting the limit to the time already passed makes the next Update start the ending.
void ParticleCtrller::ResetMaxTimeUseful(float newTime) {
    m_maxTime = newTime == kEndless ? m_Time : newTime;
}

void ParticleCtrller::DestroyEffectGradually() {
    m_ForeverExistTag = false;
    // From here on Update comes back to it in every frame.
    if (m_maxTime < 0) m_maxTime = m_Time;

    bool isPlaying = false;
    for (const auto& system : particle_systems) {
        // Prewarmed systems keep their loop flag and are stopped by the emission switch alone.
        if (!system->settings().prewarm) system->settings().loop = false;
        system->setEmissionEnabled(false);
        isPlaying = isPlaying || system->isPlaying();
    }
    // The fade is counted from m_maxTime: with a lifetime of 3 seconds, the effect is cut off once
    // m_Time passes 8.
    if (isPlaying && m_Time <= m_maxTime + kLongestFade) return;
    // The member is emptied before the call, so a callback that sets a new one does not have it
    // wiped.
    std::exchange(overCallback, nullptr)();
    InstancePool::Despawn(node());
}

void ParticleCtrller::DestroyEffect(bool recycle) {
    SetMaxTimeUseless(false);
    for (const auto& system : particle_systems) system->Stop();
    recycle ? InstancePool::Despawn(node()) : node().Destroy();
}

// Adding to the stored first order keeps repeated calls from piling up: an original 2 becomes 12
// with order 10, and then 22 with order 20.
void ParticleCtrller::SetAllLayers(int order) {
    for (const auto& [renderer, originalOrder] : originSorts) renderer->setSortingOrder(order + originalOrder);
}

}  // namespace Meridel::Game
