#pragma once

#include <memory>
#include <vector>

#include "platform/engine/scene/node.h"

namespace Platform {

/// One shake: smooth noise that fades in and out. Times are scaled seconds.
class CameraShake {
public:
    /// How far it moves the camera, before the influences.
    float magnitude = 1;
    /// Changes of direction in a second.
    float roughness = 1;
    float magnitudeModifier = 1;
    float roughnessModifier = 1;
    /// Per axis: the units, and the degrees, that a magnitude of 1 stands for.
    Vector3 positionInfluence{0};
    Vector3 rotationInfluence{0};
    /// False keeps it with its shaker when it has faded out, so that it can be faded in again.
    bool deleteOnInactive = true;

    /// Rises to full strength and stays there.
    void StartFadeIn(float time);
    void StartFadeOut(float time);
    /// Neither shaking nor about to.
    [[nodiscard]] bool isInactive() const { return !m_Rising && m_Strength <= 0; }

private:
    friend class CameraShaker;

    /// The displacement, each axis within the magnitude.
    Vector3 Advance(float deltaTime);

    float m_Strength = 0;
    float m_FadeInTime = 0;
    float m_FadeOutTime = 0;
    bool m_Rising = false;
    bool m_Sustained = false;
    double m_Phase = 0;
};

/// Adds the sum of its shakes to its node's local pose, and takes it off again as they die away.
class CameraShaker final : public Behaviour {
public:
    /// The shaker that was enabled last; null when there is none.
    static Ref<CameraShaker> Instance();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Displace({}, {}); }
    void Update() override;

    /// A shake that goes on until it is faded out.
    std::shared_ptr<CameraShake> StartShake(float magnitude, float roughness, float fadeInTime);
    /// A shake that fades out as soon as it has faded in.
    std::shared_ptr<CameraShake> ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);

    /// What new shakes start with.
    [[nodiscard]] Vector3 defaultPositionInfluence() const { return m_DefaultPositionInfluence; }
    [[nodiscard]] Vector3 defaultRotationInfluence() const { return m_DefaultRotationInfluence; }

private:
    void Displace(Vector3 offset, Vector3 angles);

    Vector3 m_DefaultPositionInfluence{0.15f};
    Vector3 m_DefaultRotationInfluence{1};
    std::vector<std::shared_ptr<CameraShake>> m_Shakes;
    int m_ShakesStarted = 0;
    Vector3 m_Offset{0};
    Vector3 m_Angles{0};
};

}  // namespace Platform
