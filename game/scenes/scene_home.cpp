/*
 * The controller sets up the camera, the touch input and the train line as it awakes, and passes
 * its own lifecycle on to the modules. By registering with SceneLogicMgr it reaches SceneHome,
 * which switches the modules' events on at load and off when the scene is left. It therefore has
 * to register before OnSceneLoaded runs.
 */
#include "game/scenes/scene_home.h"

#include "framework/ui/manager/ui_mgr.h"
#include "game/camera/game_cam_mgr.h"
#include "game/event_id.h"
#include "game/line/battle_mgr.h"
#include "game/scenes/scene_logic_mgr.h"
#include "game/ui_id.h"
#include "platform/engine/game_time.h"

namespace Meridel::Game {

void SceneHomeCtrller::Awake() {
    SceneLogicMgr::S().RegisterSceneCtrller(*this, SceneEnum::Home);
    GameCamMgr::S().AdjustCamSize();
    TouchGestures::S().AddCamera(GameCamMgr::S().gameplayCamera());
    BattleMgr::S().Init();
}

void SceneHomeCtrller::Start() {
    for (const auto& module : m_LstModules) module->Init(*this);
}

void SceneHomeCtrller::Update() {
    for (const auto& module : m_LstModules) module->Tick(Time::deltaTime());
}

void SceneHomeCtrller::OnDestroy() {
    for (const auto& module : m_LstModules) module->Clean();
}

void SceneHomeCtrller::RegisterEvts() {
    for (const auto& module : m_LstModules) module->RegisterEvts();
}

void SceneHomeCtrller::UnRegisterEvts() {
    for (const auto& module : m_LstModules) module->UnRegisterEvts();
}

void SceneHome::OnSceneCtrllerInited(ISceneCtrller& ctrller) {
    // A controller of another type becomes null here, while OnSceneLoaded needs a real one.
    m_Ctrller = dynamic_cast<SceneHomeCtrller*>(&ctrller);
}

void SceneHome::OnSceneLoaded(const Args&) {
    m_Ctrller->RegisterEvts();
    UIMgr::S().OpenTopPanel(UIID::WorldUIPanel);
    // Sent last, since the loading panel starts to leave on it.
    EventSystem::S().Send(EventID::OnSceneLoaded);
}

}  // namespace Meridel::Game
