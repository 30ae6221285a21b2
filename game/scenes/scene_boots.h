#pragma once

#include "game/scenes/scene_base.h"

namespace Meridel::Game {

/// Marks the boot scene.
class SceneBootsCtrller final : public ISceneCtrller {};

/// The boot scene, which gives way to the home scene at once.
class SceneBoots final : public ISceneBase {
public:
    void OnSceneCtrllerInited(ISceneCtrller& ctrller) override { m_Ctrller = ctrller; }
    void OnSceneLoaded(const Args& args) override;

private:
    Ref<ISceneCtrller> m_Ctrller;
};

}  // namespace Meridel::Game
