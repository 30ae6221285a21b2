#pragma once

#include <memory>

#include "game/camera/camera_rig.h"
#include "platform/engine/tween/camera_shaker.h"

namespace Meridel::Game {

/// The home scene's camera rig. It can follow, shake and zoom. Times are in scaled seconds.
class GameCamMgr final : public CameraRig {
public:
    static constexpr std::string_view kSingletonName = "GameCamMgr";
    static GameCamMgr& S() { return *MonoSingleton::Obtain<GameCamMgr>(); }

    void Describe(Fields& fields) override;
    void OnSingletonInit() override;
    void LateUpdate() override;

    void SetFollowState(bool follow) { m_OpenFollow = follow; }
    void SetTargeter(Ref<Node> target) { m_TrsCamTarget = target; }
    void AddCamTarget(Ref<Node> target) { SetTargeter(target); }
    void SetOffset(Vector3 offset) { m_Offset = offset; }

    /// Starts the one sustained shake, or fades it in again with these as its modifiers.
    void StartShakeCam(float magn, float rough, float fadeInTime);
    void StopShakeCam(float fadeOutTime);
    /// Lets go of the sustained shake.
    void CleanCam();
    void ShakeExtraOnce(float magn, float rough, float fadeTime);
    /// Zooms to that multiple of the scene's size.
    void SmoothCam(float sizeRate, float duration);

private:
    Vector3 m_Offset{0, 0.5f, -2};
    /// The share of the way to its target that it covers in a second.
    float m_SmoothSpeed = 100;
    /// Magnitude, roughness and fade time, for callers.
    Vector3 m_ShakeCamParams{2, 15, 0.1f};
    bool m_OpenFollow = false;
    Ref<CameraShaker> m_Shaker;
    std::shared_ptr<CameraShake> m_ShakeInstance;
};

}  // namespace Meridel::Game
