#pragma once

#include <memory>
#include <vector>

#include "game/scenes/scene_base.h"

namespace Meridel::Game {

/// Stands in the home scene: fits the camera, starts the train line and runs the scene's modules.
class SceneHomeCtrller final : public ISceneCtrller {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RegisterEvts();
    void UnRegisterEvts();

private:
    std::vector<std::unique_ptr<IGameModule>> m_LstModules;
};

/// The scene of the mine.
class SceneHome final : public ISceneBase {
public:
    void OnSceneCtrllerInited(ISceneCtrller& ctrller) override;
    void OnSceneLoaded(const Args& args) override;
    void OnSceneClean() override { m_Ctrller->UnRegisterEvts(); }

private:
    Ref<SceneHomeCtrller> m_Ctrller;
};

}  // namespace Meridel::Game
