/*
 * Shakes a node with the sum of several fading noise signals. On each Update every shake advances
 * its strength and its place in the noise, its displacement is scaled into an offset and angles,
 * and finished shakes are dropped. Displace then swaps the previous frame's displacement for the
 * new sum. Shakes are shared with the callers that started them, who can go on adjusting them or
 * fade them out.
 */
#include "platform/engine/tween/camera_shaker.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/noise.hpp>

#include "platform/base/core/run_local.h"
#include "platform/engine/game_time.h"

namespace Platform {
namespace {

/// The noise repeats after this many cells, which keeps the phase small and exact.
constexpr double kNoisePeriod = 289;
/// Sets shakes apart in the noise, so that two never move as one.
constexpr double kPhaseStride = 37.3;

struct LatestShaker {
    Ref<CameraShaker> shaker;
};

// The change of strength for one frame: 0.02 s of a 0.5 s fade gives 0.04. A fade time of 0 gives
// 1, the whole way at once.
float FadeStep(float deltaTime, float fadeTime) {
    return fadeTime > 0 ? deltaTime / fadeTime : 1;
}

}  // namespace

// Leaves the strength alone, so a shake caught while fading out rises again from where it is.
void CameraShake::StartFadeIn(float time) {
    m_FadeInTime = time;
    m_Rising = m_Sustained = true;
}

void CameraShake::StartFadeOut(float time) {
    m_FadeOutTime = time;
    m_Rising = false;
}

Vector3 CameraShake::Advance(float deltaTime) {
    const float change = m_Rising ? FadeStep(deltaTime, m_FadeInTime) : -FadeStep(deltaTime, m_FadeOutTime);
    m_Strength = std::clamp(m_Strength + change, 0.f, 1.f);
    // The clamp makes full strength exactly 1, so the comparison is reliable. A shake that isn't
    // sustained begins to fall on the next call.
    if (m_Strength == 1 && !m_Sustained) m_Rising = false;

    m_Phase = std::fmod(m_Phase + deltaTime * roughness * roughnessModifier, kNoisePeriod);
    // The three lanes lie in different cells of the noise, so the axes move independently.
    const auto noise = [this](float lane) { return glm::perlin(Vector2(m_Phase, lane)); };
    return Vector3(noise(0.5f), noise(7.5f), noise(19.5f)) * (magnitude * magnitudeModifier * m_Strength);
}

Ref<CameraShaker> CameraShaker::Instance() {
    return RunLocal<LatestShaker>().shaker;
}

void CameraShaker::Describe(Fields& fields) {
    fields("m_DefaultPositionInfluence", m_DefaultPositionInfluence);
    fields("m_DefaultRotationInfluence", m_DefaultRotationInfluence);
}

void CameraShaker::OnEnable() {
    RunLocal<LatestShaker>().shaker = this;
}

void CameraShaker::Update() {
    Vector3 offset(0);
    Vector3 angles(0);
    for (const auto& shake : m_Shakes) {
        const Vector3 displacement = shake->Advance(Time::deltaTime());
        offset += displacement * shake->positionInfluence;
        angles += displacement * shake->rotationInfluence;
    }
    // A new shake has no strength yet but is rising, so it does not count as inactive here.
    std::erase_if(m_Shakes, [](const auto& shake) { return shake->isInactive() && shake->deleteOnInactive; });
    Displace(offset, angles);
}

std::shared_ptr<CameraShake> CameraShaker::StartShake(float magnitude, float roughness, float fadeInTime) {
    auto shake = std::make_shared<CameraShake>();
    shake->magnitude = magnitude;
    shake->roughness = roughness;
    shake->positionInfluence = m_DefaultPositionInfluence;
    shake->rotationInfluence = m_DefaultRotationInfluence;
    // Successive shakes begin at phases 0, 37.3, 74.6 and so on; Advance wraps them into the
    // period.
    shake->m_Phase = kPhaseStride * m_ShakesStarted++;
    shake->StartFadeIn(fadeInTime);
    return m_Shakes.emplace_back(std::move(shake));
}

std::shared_ptr<CameraShake> CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime,
                                                     float fadeOutTime) {
    std::shared_ptr<CameraShake> shake = StartShake(magnitude, roughness, fadeInTime);
    // Cleared before the first Advance, which will then turn the rise into a fall over
    // m_FadeOutTime.
    shake->m_Sustained = false;
    shake->m_FadeOutTime = fadeOutTime;
    return shake;
}

void CameraShaker::Displace(Vector3 offset, Vector3 angles) {
    // A shaker at rest leaves the pose untouched.
    if (offset == m_Offset && angles == m_Angles) return;
    // The last shake was multiplied on the right, so its inverse must be too. Working from the
    // current pose keeps whatever else has moved the node since.
    const Quaternion atRest = node().localRotation() * glm::inverse(FromEuler(m_Angles));
    node().setLocalPosition(node().localPosition() - m_Offset + offset);
    // Normalised because each frame builds on the last one's result, and rounding errors would
    // pile up.
    node().setLocalRotation(glm::normalize(atRest * FromEuler(angles)));
    m_Offset = offset;
    m_Angles = angles;
}

}  // namespace Platform
