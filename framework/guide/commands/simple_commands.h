#pragma once

#include <string>

#include "framework/guide/script/abstract_guide_command.h"

namespace Torvik {

/// Ends the step after a time. Parameter: the seconds.
class DelayCommand : public AbstractGuideCommand {
public:
    enum class Seconds { Scaled, Real };

    explicit DelayCommand(Seconds seconds = Seconds::Scaled) : m_Seconds(seconds) {}

    [[nodiscard]] std::size_t requiredParamCount() const override { return 1; }
    void SetParam(const Args& param) override { m_Delay = GuideParam::AsNumber(param[0]); }

private:
    void OnStart() override;
    void OnTimerCount(int /*count*/) { FinishStep(); }

    Seconds m_Seconds;
    float m_Delay = 0;
};

/// Plays a sound, which stops with the step. Parameters: its name, and whether its end ends the step.
class PlayAudioCommand final : public AbstractGuideCommand {
public:
    [[nodiscard]] std::size_t requiredParamCount() const override { return 1; }
    void SetParam(const Args& param) override;

private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    void OnAoundPlayFinish(int id);

    std::string m_AudioName;
    bool m_FinishStep = false;
    int m_AudioID = -1;
};

}  // namespace Torvik
