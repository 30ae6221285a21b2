/*
 * Moves the camera towards its target plus an offset in each late update, while following is on.
 * It also keeps one sustained shake in m_ShakeInstance for reuse, starts separate single shakes,
 * and zooms with a tween.
 */
#include "game/camera/game_cam_mgr.h"

#include <algorithm>

#include "platform/engine/game_time.h"
#include "platform/engine/tween/tween.h"

namespace Meridel::Game {

void GameCamMgr::Describe(Fields& fields) {
    CameraRig::Describe(fields);
    fields("m_Offset", m_Offset)("m_SmoothSpeed", m_SmoothSpeed)("m_ShakeCamParams", m_ShakeCamParams);
    fields("m_OpenFollow", m_OpenFollow);
}

void GameCamMgr::OnSingletonInit() {
    m_Shaker = node().GetInChildren<CameraShaker>();
    CameraRig::OnSingletonInit();
}

void GameCamMgr::LateUpdate() {
    if (!m_TrsCamTarget || !m_OpenFollow) return;
    // Clamped so that a long frame can't overshoot the target. Speed 100 over 0.016 seconds gives
    // 1.6, cut to 1, which lands on the target at once; speed 5 would cover 0.08 of the way.
    const float share = std::clamp(m_SmoothSpeed * Time::deltaTime(), 0.f, 1.f);
    setCamPosition(Lerp(camPosition(), m_TrsCamTarget->position() + m_Offset, share));
}

void GameCamMgr::StartShakeCam(float magn, float rough, float fadeInTime) {
    if (!m_ShakeInstance) {
        m_ShakeInstance = CameraShaker::Instance()->StartShake(magn, rough, fadeInTime);
        // Keeps the shake from being deleted after a fade-out, so that the next StartShakeCam can
        // fade the same one in again.
        m_ShakeInstance->deleteOnInactive = false;
        return;
    }
    m_ShakeInstance->magnitudeModifier = magn;
    m_ShakeInstance->roughnessModifier = rough;
    m_ShakeInstance->StartFadeIn(fadeInTime);
}

void GameCamMgr::StopShakeCam(float fadeOutTime) {
    if (m_ShakeInstance) m_ShakeInstance->StartFadeOut(fadeOutTime);
}

void GameCamMgr::CleanCam() {
    // Must come before the reset, while the pointer is still held: it lets the shake be deleted
    // once it goes inactive.
    if (m_ShakeInstance) m_ShakeInstance->deleteOnInactive = true;
    m_ShakeInstance.reset();
}

void GameCamMgr::ShakeExtraOnce(float magn, float rough, float fadeTime) {
    const auto shake = CameraShaker::Instance()->ShakeOnce(magn, rough, fadeTime, fadeTime);
    shake->positionInfluence = m_Shaker->defaultPositionInfluence();
    shake->rotationInfluence = m_Shaker->defaultRotationInfluence();
}

void GameCamMgr::SmoothCam(float sizeRate, float duration) {
    if (!m_Cam) return;
    // The goal is a multiple of the base size, not of the current one, so asking for 0.5 twice
    // still ends at half the base.
    Tweens::Property(*m_Cam, &Camera::orthographicSize, &Camera::setOrthographicSize, m_BaseSize * sizeRate, duration);
}

}  // namespace Meridel::Game
