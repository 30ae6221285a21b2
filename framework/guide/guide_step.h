#pragma once

#include "framework/guide/guide_trigger_handler.h"

namespace Torvik {

class Guide;

/// Runs its row's commands while its triggers are all ready, until one of the commands says that it is done.
class GuideStep final : public ICommandOwner, public GuideTriggerHandler {
public:
    explicit GuideStep(int stepID) : m_GuideStepID(stepID) {}

    [[nodiscard]] int stepID() const { return m_GuideStepID; }
    /// Null until a guide has added it.
    [[nodiscard]] Guide* guide() const { return m_Guide; }
    void setGuide(Guide* guide) { m_Guide = guide; }
    [[nodiscard]] bool isFinished() const { return m_IsFinished; }

    /// False when it has no commands, or is finished.
    bool ActiveSelf();
    /// For good. Only a step that is running reports it.
    void Finish();
    void OnCommandFinish() override;
    [[nodiscard]] CommandList LoadCommands() const;

private:
    void OnAllTriggerEvent(bool ready) override;
    TriggerList GetTriggerArray() override;

    [[nodiscard]] bool IsItsTurn() const;
    void FinishCommands(bool forceClean);
    void SendAnalytics(std::string_view stage) const;

    int m_GuideStepID;
    Guide* m_Guide = nullptr;
    CommandList m_Commands;
    bool m_IsActive = false;
    bool m_IsFinished = false;
};

}  // namespace Torvik
