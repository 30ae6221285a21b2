#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "framework/core/singleton/mono_singleton.h"
#include "game/scenes/scene_base.h"

namespace Meridel::Game {

/// Keeps the logic of each scene, and changes scenes behind the loading panel.
class SceneLogicMgr final : public TMonoSingleton<SceneLogicMgr> {
public:
    static constexpr std::string_view kSingletonName = "SceneLogicMgr";

    /// Enters the boot scene's logic.
    void Init();
    void Update() override { TickSceneLogic(); }

    /// Ignored while a change is under way. `args` reach the new scene's OnSceneLoaded.
    void ChangeScene(SceneEnum type, bool additive = false, const Args& args = {});
    /// Unloads the previous scene, and then enters the logic of `nextType`.
    Routine UnloadAdditiveLevelScene(SceneEnum nextType, Args args);
    /// Makes `type` current without loading anything.
    void DoSceneLogic(SceneEnum type, const Args& args);
    void RegisterSceneCtrller(ISceneCtrller& ctrller, SceneEnum type);
    void CleanCurrentScene();

    [[nodiscard]] SceneEnum CurSceneEnum() const { return m_CurSceneEnum; }
    [[nodiscard]] SceneEnum LastSceneEnum() const { return m_LastSceneEnum; }
    /// Null before Init.
    [[nodiscard]] ISceneBase* CurScene() const { return m_CurScene; }

private:
    Routine LoadScene(SceneEnum type, bool additive, Args args);
    void TickSceneLogic();

    SceneEnum m_CurSceneEnum = SceneEnum::Boots;
    SceneEnum m_LastSceneEnum = SceneEnum::Boots;
    ISceneBase* m_CurScene = nullptr;
    std::map<SceneEnum, std::unique_ptr<ISceneBase>> m_DicScenes;
    bool m_Loading = false;
};

}  // namespace Meridel::Game
