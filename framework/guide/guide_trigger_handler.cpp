#include "framework/guide/guide_trigger_handler.h"

#include <algorithm>

namespace Torvik {

bool GuideTriggerHandler::StartTrack() {
    if (!m_IsTracking) {
        if (CheckNeedJump()) return false;
        if (m_Trigger.empty()) m_Trigger = GetTriggerArray();
        if (m_Trigger.empty()) return false;

        m_IsTracking = true;
        // A trigger may report from inside its start, and all that waits for it may be over when it returns.
        for (const auto& trigger : m_Trigger) {
            if (m_IsTracking) trigger->Start({this, &GuideTriggerHandler::OnTriggerEvent});
        }
    }
    if (m_IsTracking) CheckAllTriggerState();
    return true;
}

void GuideTriggerHandler::StopTrack() {
    if (!std::exchange(m_IsTracking, false)) return;
    for (const auto& trigger : m_Trigger) trigger->Stop();
}

void GuideTriggerHandler::CheckAllTriggerState() {
    if (!m_Trigger.empty()) OnAllTriggerEvent(AreAllReady(m_Trigger));
}

bool GuideTriggerHandler::AreAllReady(const TriggerList& triggers) {
    return !triggers.empty() && std::ranges::all_of(triggers, &ITrigger::isReady);
}

}  // namespace Torvik
