/*
 * Passes each new target to both the rig and the virtual camera, and can turn the latter with a
 * half-second tween. m_VirCam must be set before either SetTargeter runs.
 */
#include "game/camera/game_cam_pro_mgr.h"

#include "platform/engine/tween/tween.h"

namespace Meridel::Game {

void GameCamProMgr::Describe(Fields& fields) {
    CameraRig::Describe(fields);
    fields("m_VirCam", m_VirCam);
}

void GameCamProMgr::SetTargeter(Ref<Node> target) {
    m_TrsCamTarget = target;
    m_VirCam->follow = target;
}

void GameCamProMgr::SetTargeter(Ref<Node> target, Vector3 angles, float distance) {
    SetTargeter(target);
    // Ends a turn still under way, so that two tweens don't drive the same rotation.
    Tweens::Kill(m_VirCam->node());
    Tweens::LocalRotate(m_VirCam->node(), angles, 0.5f);
    m_VirCam->cameraDistance = distance;
}

}  // namespace Meridel::Game
