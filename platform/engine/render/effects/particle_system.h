#pragma once

#include <random>

#include "platform/engine/render/effects/effect_renderer.h"

namespace Platform {

/// Where particles are born and which way they fly, in the node's space.
enum class EmitterShape {
    /// Inside "radius", outwards.
    Sphere,
    /// The same in the xy plane.
    Circle,
    /// On a disc of "radius", within "angle" degrees of "direction".
    Cone,
    /// Inside "box", within "angle" degrees of "direction".
    Box,
};
EnumMembers MembersOf(EmitterShape);

/// Each member is a field of that name. A Vector2 is a range to draw from; content may give one number instead.
struct ParticleSettings {
    struct Burst {
        float time = 0;
        int count = 0;
        void Describe(Fields& fields) { fields("time", time)("count", count); }
    };

    void Describe(Fields& fields);

    /// Seconds of emission, again and again with `loop`.
    float duration = 1;
    bool loop = false;
    /// A looping system starts as if it had run once already.
    bool prewarm = false;
    float startDelay = 0;
    bool playOnEnable = true;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 128;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vector3 direction{0, 1, 0};
    Vector3 box{1};

    Vector2 lifetime{1};
    Vector2 speed{1};
    /// In units, times the node's scale.
    Vector2 size{1};
    /// Degrees, and degrees a second.
    Vector2 rotation{0};
    Vector2 spin{0};
    /// Each particle takes one of these; none is white.
    std::vector<Color> colors;

    /// Downwards, in units a second squared.
    float gravity = 0;
    /// The share of its speed that a particle loses in a second, compounded.
    float drag = 0;
    /// Above 0, particles lie along their flight and grow longer by the way they cover in that many seconds.
    float stretch = 0;
    /// Particles stay behind when the node moves.
    bool worldSpace = false;
};

/// Emits, moves and draws sprites that face the camera. It is its own renderer, and costs next to nothing while idle.
/// `withChildren` takes in the systems on the active nodes below.
class ParticleSystem final : public EffectRenderer {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Submit(DrawList& list) override;

    /// Starts its emission over, unless it is a loop that is running. Does nothing while it is inactive.
    void Play(bool withChildren = true);
    /// Ends the emission; the particles live on.
    void Stop(bool withChildren = true);
    /// Removes the particles; the emission goes on.
    void Clear(bool withChildren = true);

    /// It is emitting or has particles.
    [[nodiscard]] bool isPlaying() const { return m_Emitting || !m_Particles.empty(); }
    [[nodiscard]] int particleCount() const { return static_cast<int>(m_Particles.size()); }
    /// Switched off, its time runs on but nothing is born.
    [[nodiscard]] bool emissionEnabled() const { return m_EmissionEnabled; }
    void setEmissionEnabled(bool enabled) { m_EmissionEnabled = enabled; }

    [[nodiscard]] ParticleSettings& settings() { return m_Settings; }
    [[nodiscard]] const ParticleSettings& settings() const { return m_Settings; }
    /// The longest that a particle lives.
    [[nodiscard]] float startLifetime() const { return std::max(m_Settings.lifetime.x, m_Settings.lifetime.y); }

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size;
        float rotation;
        float spin;
        float lifetime;
        float age = 0;
    };

    void Apply(void (*operation)(ParticleSystem&), bool withChildren);
    void Restart();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void RunEmission(float seconds);
    void Emit(int count);
    [[nodiscard]] Ray DrawStart();
    [[nodiscard]] Vector3 DrawDirection(Vector3 axis, float degrees);
    [[nodiscard]] float DrawFrom(Vector2 range);

    ParticleSettings m_Settings;
    bool m_EmissionEnabled = true;
    bool m_Emitting = false;
    /// Into the current round; negative during the start delay.
    float m_Time = 0;
    /// The part of a particle that the rate has earned so far.
    float m_Owed = 0;
    /// Its own, so that effects never disturb the game's chances.
    std::minstd_rand m_Random{static_cast<std::uint32_t>(objectId().number() * 2654435761U)};
    std::vector<Particle> m_Particles;
    std::vector<DrawVertex> m_Quads;
};

}  // namespace Platform
