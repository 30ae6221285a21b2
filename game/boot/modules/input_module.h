#pragma once

#include <string>

#include "framework/core/actor/com.h"
#include "framework/core/input/key_code_tracker.h"
#include "framework/core/input/keyboard_inputter.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// Polls the back key, which goes to the panels, and F1 to F6, which are kept free for a developer's shortcuts.
class InputModule final : public AbstractModule {
public:
    [[nodiscard]] std::string_view moduleName() const override { return "InputModule"; }

    void OnComLateUpdate(float dt) override;
    /// Suits the SceneMgr as a callback.
    static void OnSceneLoadResult(const std::string& sceneName, bool result);

protected:
    void OnComAwake() override;

private:
    /// A back key that no panel takes does nothing.
    void ShowBackKeydownTips() {}
    void OnClickFunctionKey() {}

    KeyboardInputter m_KeyboardInputter;
    KeyCodeTracker m_KeyCodeTracker;
};

}  // namespace Meridel::Game
