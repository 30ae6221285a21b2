/*
 * Runs the commands of one tutorial step. The triggers start them once it is the step's turn and
 * interrupt them when one is no longer ready; an interrupted step can start again, a finished one
 * cannot. A command that is done reports through OnCommandFinish to the guide, which decides what
 * to close.
 */
#include "framework/guide/guide_step.h"

#include <fmt/format.h>

#include "framework/core/log/log.h"
#include "framework/guide/guide.h"
#include "framework/guide/guide_analytics.h"
#include "framework/guide/td_guide_step.h"

namespace Torvik {

bool GuideStep::ActiveSelf() {
    if (m_IsActive || m_IsFinished) return m_IsActive;
    // Loaded once and kept, so a restart after an interruption runs the same command objects.
    if (m_Commands.empty()) m_Commands = LoadCommands();
    if (m_Commands.empty()) return false;

    Log::i("#GuideStep Start:{0}", m_GuideStepID);
    SendAnalytics("Start");
    m_IsActive = true;
    for (const auto& command : m_Commands) {
        // Nothing would ever finish a command that was started after the end of its step.
        if (!m_IsActive) break;
        command->setGuideStep(this);
        command->Start();
    }
    return true;
}

void GuideStep::Finish() {
    m_IsFinished = true;
    // Tracking stops before the commands end, so that a trigger which their clean-up wakes cannot
    // reach this step.
    StopTrack();
    if (!m_IsActive) return;
    FinishCommands(false);
    SendAnalytics("Finish");
    Log::i("#GuideStep Finish:{0}", m_GuideStepID);
}

void GuideStep::OnCommandFinish() {
    if (m_Guide) m_Guide->OnStepFinish(*this, false);
}

CommandList GuideStep::LoadCommands() const {
    const TDGuideStep* row = TDGuideStepTable::GetData(m_GuideStepID);
    return row ? GuideConfigParamProcess::LoadCommands(row->command(), row->commonParam()) : CommandList();
}

void GuideStep::OnAllTriggerEvent(bool ready) {
    if (ready && !m_IsActive && IsItsTurn()) {
        ActiveSelf();
    } else if (!ready && m_IsActive) {
        FinishCommands(true);
    }
}

TriggerList GuideStep::GetTriggerArray() {
    const TDGuideStep* row = TDGuideStepTable::GetData(m_GuideStepID);
    return row ? LoadTrigger(row->trigger(), row->commonParam()) : TriggerList();
}

bool GuideStep::IsItsTurn() const {
    const TDGuideStep* row = TDGuideStepTable::GetData(m_GuideStepID);
    // Steps are closed one by one, and the end of one may wake the triggers of the next.
    if (!row || !m_Guide || m_Guide->isFinished() || m_Guide->IsStepFinish(m_GuideStepID)) return false;
    // With 5 as the last finished step, step 5 is refused above, while step 7 may start if it
    // requires 5 but not if it requires 6.
    return row->requireStepId() <= 0 || m_Guide->IsStepFinish(row->requireStepId());
}

void GuideStep::FinishCommands(bool forceClean) {
    // Cleared first, because this may run inside the loop of ActiveSelf, which then starts no
    // further command.
    m_IsActive = false;
    for (const auto& command : m_Commands) command->Finish(forceClean);
}

void GuideStep::SendAnalytics(std::string_view stage) const {
    GuideAnalytics::S().customEvent("Guide", fmt::format("{}_{}", stage, m_GuideStepID));
}

}  // namespace Torvik
