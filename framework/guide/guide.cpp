/*
 * Runs a guide from its trigger to its end. ActiveSelf loads the steps that are still open and
 * tracks them; a finished step comes back through OnStepFinish, which records it and then either
 * ends the guide or tracks the rest. Since steps call back into the guide, m_IsFinished is set
 * before they are finished and tested on the way in.
 */
#include "framework/guide/guide.h"

#include "framework/guide/guide_mgr.h"
#include "framework/guide/td_guide_step.h"

namespace Torvik {

bool Guide::ActiveSelf() {
    // A repeated call changes nothing: it gives true while the guide runs and false once it is
    // finished.
    if (m_IsActive || m_IsFinished) return m_IsActive;
    m_IsActive = true;
    // Steps added beforehand through AddStep are kept, and the table is then not read.
    if (m_GuideSteps.empty()) AddRemainingSteps();
    if (m_GuideSteps.empty()) {
        Finish();
        return false;
    }

    Log::i("#Guide Start:{0}", m_GuideId);
    EventSystem::S().Send(EngineEventID::OnGuideIdChange, m_GuideId);
    TrackNextStep();
    return true;
}

void Guide::AddRemainingSteps() {
    m_LastFinishStepID = GuideMgr::GetGuideLastStep(m_GuideId);
    for (const TDGuideStep* row : TDGuideStepTable::GetDataAsGuideID(m_GuideId)) {
        if (!IsStepFinish(row->id())) AddStep(std::make_unique<GuideStep>(row->id()));
    }
}

void Guide::AddStep(std::unique_ptr<GuideStep> step) {
    // The guide owns the step, and the step points back at the guide, which must therefore stay at
    // its address.
    m_GuideSteps.emplace_back(std::move(step))->setGuide(this);
}

void Guide::TrackNextStep() {
    // Goes through all open steps, not just one. The flag is tested before each, as a step that
    // finishes during the loop may end the guide.
    for (std::size_t i = 0; i < m_GuideSteps.size() && !m_IsFinished; ++i) {
        GuideStep& step = *m_GuideSteps[i];
        if (IsStepFinish(step.stepID())) {
            step.Finish();
        } else if (!step.isFinished()) {
            step.StartTrack();
        }
    }
}

void Guide::OnStepFinish(const GuideStep& step, bool forceFinishAllSteps) {
    // Drops the reports that come in while ClearSelf finishes the steps.
    if (m_IsFinished) return;
    if (!IsStepFinish(step.stepID())) {
        m_LastFinishStepID = step.stepID();
        GuideMgr::FinishStep(step);
    }
    const TDGuideStep* last = TDGuideStepTable::GetGuideLastStep(m_GuideId);
    // If the last step is 30, finishing 20 tracks on and finishing 30 ends the guide. A guide
    // without a last row is done at once.
    const bool isDone = !last || last->id() == m_LastFinishStepID;
    isDone || forceFinishAllSteps ? Finish() : TrackNextStep();
}

void Guide::Finish() {
    // Comes first, so the manager is handed a guide that is already inactive.
    ClearSelf();
    GuideMgr::S().FinishGuide(*this);
    Log::i("#Guide Finish:{0}", m_GuideId);
}

void Guide::ClearSelf() {
    StopTrack();
    m_IsActive = false;
    m_IsFinished = true;
    for (const auto& step : m_GuideSteps) step->Finish();
}

bool Guide::CheckNeedJump() {
    const TDGuide* row = TDGuideTable::GetData(m_GuideId);
    // A guide without a table row is jumped.
    return !row || AreAllReady(LoadTrigger(row->jumpTrigger(), row->commonParam()));
}

void Guide::OnAllTriggerEvent(bool ready) {
    // Triggers that are no longer ready do not stop a running guide.
    if (ready) ActiveSelf();
}

TriggerList Guide::GetTriggerArray() {
    const TDGuide* row = TDGuideTable::GetData(m_GuideId);
    return row ? LoadTrigger(row->trigger(), row->commonParam()) : TriggerList();
}

}  // namespace Torvik
