/*
 * Decides when guides may start, by listening to game events and remembering what they showed.
 * Handlers update the stored state before they call Report, so that isReady answers from the new
 * values.
 */
#include "game/guide/triggers.h"

#include "game/scenes/scene_logic_mgr.h"
#include "platform/base/text/text.h"

namespace Meridel::Game {

void EnterSceneTrigger::SetParam(const Args& param) {
    const std::optional<SceneEnum> scene = ParseEnum<SceneEnum>(GuideParam::AsText(param[0]));
    // An unknown name fails here, while the parameters are read, and m_TarScene keeps its value.
    if (!scene) throw BadValue("a scene's name is expected");
    m_TarScene = *scene;
}

void EnterSceneTrigger::OnStart() {
    Listen(EventID::OnSceneLoaded, {this, &EnterSceneTrigger::LookAtScene});
    Listen(EngineEventID::OnPanelUpdate, {this, &EnterSceneTrigger::LookAtScene});
}

void EnterSceneTrigger::LookAtScene() {
    // Asks the manager and not the event, so one handler serves both events.
    m_CurScene = SceneLogicMgr::S().CurSceneEnum();
    Report();
}

void UICloseTrigger::OnStart() {
    Listen(EventID::OnPanelClose, {this, &UICloseTrigger::OnPanelClose});
    Report();
}

void UICloseTrigger::OnPanelClose(int, const Args& args) {
    // An event without arguments keeps the last name heard.
    if (!args.empty()) m_TempName = args[0].ToText();
    Report();
}

void NeverReadyTrigger::OnStart() {
    ReportOn(m_EventID);
    if (m_ReportsAtStart) Report();
}

void TaskStartTrigger::SetParam(const Args& param) {
    const std::optional<int> id = Text::ParseInt(GuideParam::AsText(param[0]));
    if (!id) throw BadValue("a whole number is expected");
    m_NeedTaskId = *id;
}

}  // namespace Meridel::Game
