#include "framework/guide/script/abstract_guide_command.h"

#include "framework/core/app/app_loop_mgr.h"

namespace Torvik {

void AbstractGuideCommand::Start() {
    if (!std::exchange(m_IsRunning, true)) OnStart();
}

void AbstractGuideCommand::Finish(bool forceClean) {
    if (!std::exchange(m_IsRunning, false)) return;
    m_Events.UnRegisterAll();
    m_Timers.Clear();
    StopWatching();
    OnFinish(forceClean);
}

void AbstractGuideCommand::FinishStep() {
    if (m_IsRunning && m_GuideStep) m_GuideStep->OnCommandFinish();
}

void AbstractGuideCommand::Listen(EnumValue key, const OnEvent& listener) {
    // An event that the command has sent from its OnStart may have ended it already.
    if (m_IsRunning) m_Events.Register(key, listener);
}

void AbstractGuideCommand::StartWatching() {
    if (!m_IsRunning || std::exchange(m_IsWatching, true)) return;
    AppLoopMgr::S().onUpdate.Add({this, &AbstractGuideCommand::Update});
}

void AbstractGuideCommand::StopWatching() {
    if (std::exchange(m_IsWatching, false)) AppLoopMgr::S().onUpdate.Remove({this, &AbstractGuideCommand::Update});
}

void AbstractGuideCommand::Update() {
    // The pass in which a subscriber is removed still calls it.
    if (m_IsWatching) OnFrame();
}

}  // namespace Torvik
