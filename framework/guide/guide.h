#pragma once

#include <memory>
#include <vector>

#include "framework/guide/guide_step.h"

namespace Torvik {

/// One tutorial. Once its triggers are all ready it tracks all its remaining steps at once, and it ends with the last.
class Guide final : public GuideTriggerHandler {
public:
    explicit Guide(int guideID) : m_GuideId(guideID) {}

    [[nodiscard]] int guideID() const { return m_GuideId; }
    [[nodiscard]] bool isFinished() const { return m_IsFinished; }
    /// Also true for a step that a later one has overtaken.
    [[nodiscard]] bool IsStepFinish(int stepID) const { return m_LastFinishStepID >= stepID; }

    /// False when it is finished, or finishes now because no step is left.
    bool ActiveSelf();
    void AddStep(std::unique_ptr<GuideStep> step);
    /// Closes the steps that are passed, and evaluates the others.
    void TrackNextStep();
    void OnStepFinish(const GuideStep& step, bool forceFinishAllSteps);
    /// Ends its tracking and its steps for good. They stay in memory, since one of them is usually the caller.
    void ClearSelf();

private:
    bool CheckNeedJump() override;
    void OnAllTriggerEvent(bool ready) override;
    TriggerList GetTriggerArray() override;

    void AddRemainingSteps();
    void Finish();

    int m_GuideId;
    std::vector<std::unique_ptr<GuideStep>> m_GuideSteps;
    bool m_IsActive = false;
    bool m_IsFinished = false;
    int m_LastFinishStepID = 0;
};

}  // namespace Torvik
