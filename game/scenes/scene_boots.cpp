/*
 * Announces that the boot scene has loaded, then asks for the change to the home scene.
 */
#include "game/scenes/scene_boots.h"

#include "framework/core/event/event_system.h"
#include "game/event_id.h"
#include "game/scenes/scene_logic_mgr.h"

namespace Meridel::Game {

void SceneBoots::OnSceneLoaded(const Args&) {
    EventSystem::S().Send(EventID::OnSceneLoaded);
    SceneLogicMgr::S().ChangeScene(SceneEnum::Home);
}

}  // namespace Meridel::Game
