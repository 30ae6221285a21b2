#pragma once

#include "game/camera/camera_rig.h"
#include "platform/engine/render/virtual_camera.h"

namespace Meridel::Game {

/// A camera rig that leaves the following to a virtual camera.
class GameCamProMgr final : public CameraRig {
public:
    static constexpr std::string_view kSingletonName = "GameCamProMgr";
    static GameCamProMgr& S() { return *MonoSingleton::Obtain<GameCamProMgr>(); }

    void Describe(Fields& fields) override;

    /// The virtual camera follows whenever it has a target.
    void SetFollowState(bool) {}
    void SetTargeter(Ref<Node> target);
    /// Also swings round to these angles, at that distance.
    void SetTargeter(Ref<Node> target, Vector3 angles, float distance);

private:
    Ref<VirtualCamera> m_VirCam;
};

}  // namespace Meridel::Game
