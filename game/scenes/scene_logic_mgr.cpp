/*
 * Keeps one logic object for each scene and moves the game between them. ChangeScene opens the
 * loading panel with a callback that starts LoadScene. That routine cleans the old logic, loads
 * the scene with its activation held back, and enters the new logic through DoSceneLogic. Scene
 * controllers report through RegisterSceneCtrller, which hands them to the logic of their own
 * scene.
 */
#include "game/scenes/scene_logic_mgr.h"

#include <fmt/format.h>

#include "framework/ui/manager/ui_mgr.h"
#include "game/scenes/scene_boots.h"
#include "game/scenes/scene_home.h"
#include "game/ui_id.h"
#include "platform/engine/application.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/assets/scene_loader.h"
#include "platform/engine/game_time.h"

namespace Meridel::Game {
namespace {

constexpr double kSecondsBeforeLoad = 0.5;
/// The pace that keeps the loading panel up long enough to be read, however quick the load.
constexpr int kPercentPerFrame = 2;

int PercentLoaded(const AsyncOperation& load) {
    // Progress of 0.85 already counts as complete, so the wait for activation does not depend on a
    // full 1. Below that, 0.5 gives 50.
    return load.progress() >= 0.85f ? 100 : SaturatingCast(load.progress() * 100);
}

}  // namespace

void SceneLogicMgr::Init() {
    m_DicScenes.try_emplace(SceneEnum::Boots, std::make_unique<SceneBoots>());
    m_DicScenes.try_emplace(SceneEnum::Home, std::make_unique<SceneHome>());
    // Set beforehand, so that DoSceneLogic records Boots as the last scene as well.
    m_CurSceneEnum = SceneEnum::Boots;
    DoSceneLogic(SceneEnum::Boots, {});
}

void SceneLogicMgr::DoSceneLogic(SceneEnum type, const Args& args) {
    m_LastSceneEnum = std::exchange(m_CurSceneEnum, type);
    if (const auto logic = m_DicScenes.find(type); logic != m_DicScenes.end()) {
        m_CurScene = logic->second.get();
        m_CurScene->OnSceneLoaded(args);
    }
}

void SceneLogicMgr::ChangeScene(SceneEnum type, bool additive, const Args& args) {
    // Tests and sets the flag in one step. A request made during a load is dropped, not queued.
    if (std::exchange(m_Loading, true)) return;
    // Captures copies, because the callback may run after this method has returned and its
    // arguments are gone.
    const auto load = [=, this](AbstractPanel&) { StartRoutine(LoadScene(type, additive, args)); };
    UIMgr::S().OpenTopPanel(UIID::LoadingPanel, {this, load});
}

Routine SceneLogicMgr::LoadScene(SceneEnum type, bool additive, Args args) {
    co_await WaitForSeconds(kSecondsBeforeLoad);
    CleanCurrentScene();

    const std::string name = EnumName(type);
    const auto load = SceneLoader::LoadAsync(name, additive ? SceneMode::Additive : SceneMode::Replace);
    load->setAllowSceneActivation(false);
    // The counter gains 2 a frame and waits whenever it has passed the real progress. If the load
    // is complete from the start, it reaches 102 after 51 frames, and the next frame allows the
    // activation that lets the loop end.
    for (int loadingProgress = 0; !load->isDone();) {
        const int loaded = PercentLoaded(*load);
        if (loadingProgress <= loaded) {
            loadingProgress += kPercentPerFrame;
        } else if (loaded == 100) {
            load->setAllowSceneActivation(true);
        }
        co_await WaitForEndOfFrame();
    }

    // Cleared before DoSceneLogic, because the new scene may ask for another change from its
    // OnSceneLoaded, as the boot scene does. A failed load clears it too.
    m_Loading = false;
    if (!load->succeeded()) {
        // The game cannot go on without its scenes, which only the package holds; the log has said why.
        Application::Fail(DamagedPackage(fmt::format("the scene {} could not be opened", name)));
        co_return;
    }
    World::S().SetActiveScene(name);
    DoSceneLogic(type, args);
}

Routine SceneLogicMgr::UnloadAdditiveLevelScene(SceneEnum nextType, Args args) {
    CleanCurrentScene();
    const auto unload = SceneLoader::UnloadAsync(EnumName(m_LastSceneEnum));
    while (!unload->isDone()) co_await WaitForEndOfFrame();
    DoSceneLogic(nextType, args);
}

void SceneLogicMgr::RegisterSceneCtrller(ISceneCtrller& ctrller, SceneEnum type) {
    // Looked up by type and not taken from the current scene, since a controller may register
    // before DoSceneLogic has made its scene current.
    if (const auto logic = m_DicScenes.find(type); logic != m_DicScenes.end()) {
        logic->second->OnSceneCtrllerInited(ctrller);
    }
}

void SceneLogicMgr::CleanCurrentScene() {
    if (m_CurScene) m_CurScene->OnSceneClean();
}

void SceneLogicMgr::TickSceneLogic() {
    if (m_CurScene) m_CurScene->OnSceneTick(Time::deltaTime());
}

}  // namespace Meridel::Game
