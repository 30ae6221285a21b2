/*
 * Sets up the watched keys on awake and polls both trackers in each late update.
 */
#include "game/boot/modules/input_module.h"

#include "framework/core/log/log.h"

namespace Meridel::Game {

void InputModule::OnComAwake() {
    m_KeyCodeTracker.SetDefaultProcessListener({this, &InputModule::ShowBackKeydownTips});
    using enum KeyCode;
    for (const KeyCode key : {F1, F2, F3, F4, F5, F6}) {
        // The six keys share one handler, passed as the second of three callbacks; the other two
        // stay empty.
        m_KeyboardInputter.RegisterKeyCodeMonitor(key, {}, {this, &InputModule::OnClickFunctionKey}, {});
    }
}

void InputModule::OnComLateUpdate(float) {
    m_KeyboardInputter.LateUpdate();
    m_KeyCodeTracker.LateUpdate();
}

void InputModule::OnSceneLoadResult(const std::string& sceneName, bool result) {
    Log::i("SceneLoad:{0} {1}", sceneName, result);
}

}  // namespace Meridel::Game
