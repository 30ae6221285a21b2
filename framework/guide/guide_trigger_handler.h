#pragma once

#include "framework/guide/script/guide_config_param_process.h"

namespace Torvik {

/// Tracks one list of triggers, for a guide or a step.
class GuideTriggerHandler {
public:
    virtual ~GuideTriggerHandler() = default;

    /// Starts the triggers unless they run, and evaluates them. False when it is to be skipped or has no triggers.
    bool StartTrack();
    void StopTrack();
    void CheckAllTriggerState();

    static TriggerList LoadTrigger(std::string_view text, const std::optional<std::string>& commonParam) {
        return GuideConfigParamProcess::LoadTriggers(text, commonParam);
    }

protected:
    virtual bool CheckNeedJump() { return false; }
    virtual void OnAllTriggerEvent(bool /*ready*/) {}
    virtual TriggerList GetTriggerArray() { return {}; }

    /// False for an empty list.
    static bool AreAllReady(const TriggerList& triggers);

private:
    void OnTriggerEvent(bool /*ready*/, ITrigger& /*trigger*/) { CheckAllTriggerState(); }

    TriggerList m_Trigger;
    bool m_IsTracking = false;
};

}  // namespace Torvik
