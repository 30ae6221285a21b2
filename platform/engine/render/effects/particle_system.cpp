/*
 * Simulates particles on the CPU and turns them into quads along the camera's axes. Restart resets
 * the clock, reserves room and may prewarm; LateUpdate then advances the system until it neither
 * emits nor holds particles, and the call after that stops the drawing. Particles live in the
 * node's space, and Submit transforms them, unless `worldSpace` is set: then Emit converts them
 * once at birth and Submit leaves them where they are.
 */
#include "platform/engine/render/effects/particle_system.h"

#include <algorithm>

#include "platform/engine/game_time.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/sprite/sprite_renderer.h"

namespace Platform {
namespace {

// RunEmission subtracts the duration until the clock falls below it, so a duration of 0 would loop
// forever; Restart also divides by it.
constexpr float kShortestDuration = 0.01f;
constexpr float kPrewarmStep = 0.05f;

float ScaleOf(const Node& node) {
    const Matrix4& toWorld = node.localToWorld();
    return (glm::length(toWorld[0]) + glm::length(toWorld[1])) / 2;
}

}  // namespace

EnumMembers MembersOf(EmitterShape) {
    using enum EmitterShape;
    static constexpr EnumMember kMembers[] = {{Sphere, "Sphere"}, {Circle, "Circle"}, {Cone, "Cone"}, {Box, "Box"}};
    return kMembers;
}

void ParticleSettings::Describe(Fields& fields) {
    fields("duration", duration)("loop", loop)("prewarm", prewarm)("startDelay", startDelay);
    fields("playOnEnable", playOnEnable)("rate", rate)("bursts", bursts)("maxParticles", maxParticles);
    fields("shape", shape)("radius", radius)("angle", angle)("direction", direction)("box", box);
    fields("lifetime", lifetime)("speed", speed)("size", size)("rotation", rotation)("spin", spin)("colors", colors);
    fields("gravity", gravity)("drag", drag)("stretch", stretch)("worldSpace", worldSpace);
}

void ParticleSystem::Describe(Fields& fields) {
    EffectRenderer::Describe(fields);
    m_Settings.Describe(fields);
}

void ParticleSystem::OnEnable() {
    if (m_Settings.playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    m_Emitting = false;
    m_Particles.clear();
    StopDrawing();
}

void ParticleSystem::LateUpdate() {
    if (!isPlaying()) return StopDrawing();
    Advance(Time::deltaTime());
}

void ParticleSystem::Play(bool withChildren) {
    Apply([](ParticleSystem& each) { each.Restart(); }, withChildren);
}

void ParticleSystem::Stop(bool withChildren) {
    Apply([](ParticleSystem& each) { each.m_Emitting = false; }, withChildren);
}

void ParticleSystem::Clear(bool withChildren) {
    Apply([](ParticleSystem& each) { each.m_Particles.clear(); }, withChildren);
}

void ParticleSystem::Apply(void (*operation)(ParticleSystem&), bool withChildren) {
    if (!withChildren) return operation(*this);
    const auto visit = [operation](const Node& each) {
        if (const Ref<ParticleSystem> system = each.Get<ParticleSystem>()) operation(*system);
    };
    node().ForEachNode(visit, Search::Active);
}

// Resets only the clock and the fraction owed, so particles of an earlier run live on beside the
// new ones.
void ParticleSystem::Restart() {
    // It may be asked by a parent that wakes with it, ahead of its own OnEnable.
    if (!enabled() || !node().activeInHierarchy() || (m_Emitting && m_Settings.loop)) return;
    m_Emitting = true;
    m_Time = -m_Settings.startDelay;
    m_Owed = 0;
    StartDrawing();

    // All the room that it can need, so that the frames to come allocate nothing.
    float most = m_Settings.rate * (startLifetime() + static_cast<float>(Time::kLongestFrame)) + 1;
    // Bursts of several rounds can be alive together: a lifetime of 3 with a duration of 1 counts
    // each burst 5 times.
    const float rounds = m_Settings.loop ? startLifetime() / std::max(m_Settings.duration, kShortestDuration) + 2 : 1;
    for (const auto& burst : m_Settings.bursts) most += static_cast<float>(burst.count) * rounds;
    const auto room = SaturatingCast<std::size_t>(std::min(most, static_cast<float>(m_Settings.maxParticles)));
    m_Particles.reserve(room);
    m_Quads.reserve(room * 4);

    if (!m_Settings.loop || !m_Settings.prewarm) return;
    m_Time = 0;
    // Runs for the longer of the two, since particles that outlive a round need more than one
    // round to reach their steady number. Duration 1 and lifetime 3 take about 60 steps.
    const int steps = SaturatingCast(std::max(m_Settings.duration, startLifetime()) / kPrewarmStep);
    for (int step = 0; step < steps; ++step) Advance(kPrewarmStep);
}

void ParticleSystem::Advance(float seconds) {
    // Moving comes first, so that particles born in this step start at age 0 and at their
    // birthplace instead of jumping a whole step ahead.
    MoveParticles(seconds);
    if (m_Emitting) RunEmission(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    Vector3 fall(0, -m_Settings.gravity * seconds, 0);
    // Gravity pulls down in the world, so particles kept in the node's space need it turned by the
    // inverse of the node's rotation.
    if (!m_Settings.worldSpace && m_Settings.gravity != 0) fall = glm::inverse(node().rotation()) * fall;
    // The exponential makes drag independent of the frame rate: at drag 2, two steps of 0.05 keep
    // exp(-0.1) each, together the same exp(-0.2) as one step of 0.1. Drag 1 leaves about 37% of
    // the speed after a second.
    const float kept = std::exp(-m_Settings.drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * seconds;
    }
    // Survivors are younger than their lifetime, which keeps their share of life in Submit below
    // 1.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// Splits a step at the end of each round. With duration 1, a step of 0.25 from 0.9 covers 0.9 to
// 1, then wraps the clock to 0.15 and covers 0 to 0.15. The intervals leave out their end, so a
// burst on a boundary fires once, and one set at the duration or later never fires.
void ParticleSystem::RunEmission(float seconds) {
    const float duration = std::max(m_Settings.duration, kShortestDuration);
    float from = m_Time;
    m_Time += seconds;
    while (true) {
        const float to = std::min(m_Time, duration);
        for (const auto& burst : m_Settings.bursts) {
            if (burst.time >= from && burst.time < to) Emit(burst.count);
        }
        // The inner max leaves out the start delay: a step from -0.1 to 0.2 earns 0.2 seconds. At
        // rate 10, 0.25 seconds earn 2.5 particles; 2 are born and 0.5 is carried over.
        m_Owed += m_Settings.rate * std::max(0.f, to - std::max(from, 0.f));
        Emit(SaturatingCast(m_Owed));
        m_Owed -= std::trunc(m_Owed);

        if (m_Time < duration) return;
        m_Emitting = m_Settings.loop;
        if (!m_Emitting) return;
        m_Time -= duration;
        from = 0;
    }
}

void ParticleSystem::Emit(int count) {
    // RunEmission deducts what it asked for either way, so neither a pause nor a full system
    // builds up a backlog to release later.
    if (!m_EmissionEnabled) return;
    const ParticleSettings& settings = m_Settings;
    for (count = std::min(count, settings.maxParticles - particleCount()); count > 0; --count) {
        const Ray start = DrawStart();
        Particle particle{
            .position = start.origin,
            .velocity = start.direction * DrawFrom(settings.speed),
            .color = settings.colors.empty() ? Color() : settings.colors[m_Random() % settings.colors.size()],
            .size = DrawFrom(settings.size),
            .rotation = glm::radians(DrawFrom(settings.rotation)),
            .spin = glm::radians(DrawFrom(settings.spin)),
            .lifetime = DrawFrom(settings.lifetime)};
        if (settings.worldSpace) {
            particle.position = node().TransformPoint(particle.position);
            // The w of 0 leaves out the node's translation, which must not change a velocity.
            particle.velocity = node().localToWorld() * Vector4(particle.velocity, 0);
            // Taken at birth because Submit uses a scale of 1 for world space; later changes of
            // the node's scale do not reach this particle.
            particle.size *= ScaleOf(node());
        }
        m_Particles.push_back(particle);
    }
}

Ray ParticleSystem::DrawStart() {
    const Vector3 axis = m_Settings.direction == Vector3(0) ? Vector3(0, 1, 0) : glm::normalize(m_Settings.direction);
    const float share = DrawFrom({0, 1});
    switch (m_Settings.shape) {
        case EmitterShape::Sphere: {
            const Vector3 outwards = DrawDirection(axis, 180);
            // Volume grows with the cube of the radius, so the cube root spreads births evenly: a
            // share of 0.125 lands at half the radius. The circle needs the square root for the
            // same reason.
            return {outwards * m_Settings.radius * std::cbrt(share), outwards};
        }
        case EmitterShape::Circle: {
            const float turn = DrawFrom({0, 2 * kPi});
            const Vector3 outwards(std::cos(turn), std::sin(turn), 0);
            return {outwards * m_Settings.radius * std::sqrt(share), outwards};
        }
        case EmitterShape::Cone: {
            const Vector3 any = DrawDirection(axis, 180);
            // Removing the part along the axis flattens a random unit vector onto the disc across
            // the axis. Births lie denser towards the rim than at the middle.
            return {(any - axis * glm::dot(any, axis)) * m_Settings.radius, DrawDirection(axis, m_Settings.angle)};
        }
        case EmitterShape::Box: break;
    }
    const Vector3 inside{share, DrawFrom({0, 1}), DrawFrom({0, 1})};
    return {(inside - 0.5f) * m_Settings.box, DrawDirection(axis, m_Settings.angle)};
}

// Needs an axis of unit length. Drawing the cosine evenly, not the angle, gives equal areas of the
// sphere equal chances: 60 degrees draws from 0.5 to 1, and 180 from -1 to 1, the whole sphere.
Vector3 ParticleSystem::DrawDirection(Vector3 axis, float degrees) {
    const float along = DrawFrom({std::cos(glm::radians(degrees)), 1});
    const float turn = DrawFrom({0, 2 * kPi});
    // The helper vector changes when the axis is near z, because the cross product of parallel
    // vectors is zero and cannot be normalized.
    const Vector3 side =
        glm::normalize(glm::cross(axis, std::abs(axis.z) < 0.9f ? Vector3(0, 0, 1) : Vector3(1, 0, 0)));
    const Vector3 across = side * std::cos(turn) + glm::cross(axis, side) * std::sin(turn);
    return axis * along + across * std::sqrt(std::max(0.f, 1 - along * along));
}

float ParticleSystem::DrawFrom(Vector2 range) {
    return Lerp(range.x, range.y, static_cast<float>(m_Random()) / static_cast<float>(std::minstd_rand::max()));
}

void ParticleSystem::Submit(DrawList& list) {
    if (!list.camera().Sees(node().layer())) return;
    const Matrix4 toWorld = m_Settings.worldSpace ? Matrix4(1) : node().localToWorld();
    const float scale = m_Settings.worldSpace ? 1 : ScaleOf(node());
    const Vector3 right = list.cameraAxes()[0];
    const Vector3 up = list.cameraAxes()[1];
    const Rect uv = uvRect();

    m_Quads.clear();
    for (const Particle& particle : m_Particles) {
        const float life = particle.age / particle.lifetime;
        const float height = particle.size * scale * SizeAt(life);
        float width = height;
        float angle = particle.rotation + particle.spin * particle.age;
        // Stretching replaces rotation and spin by the direction of flight as the camera sees it.
        // A seen speed of 4 with a stretch of 0.5 adds 2 to the width; flight straight at the
        // camera adds nothing.
        if (m_Settings.stretch > 0) {
            const Vector3 velocity = toWorld * Vector4(particle.velocity, 0);
            const Vector2 seen(glm::dot(velocity, right), glm::dot(velocity, up));
            angle = std::atan2(seen.y, seen.x);
            width += glm::length(seen) * m_Settings.stretch;
        }
        const Vector2 turn(std::cos(angle), std::sin(angle));
        const Vector3 across = (right * turn.x + up * turn.y) * width;
        const Vector3 upwards = (up * turn.x - right * turn.y) * height;
        const Vector3 corner = Vector3(toWorld * Vector4(particle.position, 1)) - (across + upwards) * 0.5f;
        const auto quad = MakeQuad(corner, across, upwards, uv, Color32::From(particle.color * ColorAt(life)));
        m_Quads.insert(m_Quads.end(), quad.begin(), quad.end());
    }
    SubmitQuads(list, m_Quads);
}

}  // namespace Platform
