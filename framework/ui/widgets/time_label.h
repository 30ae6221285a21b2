#pragma once

#include <cstdint>
#include <string>

#include "framework/core/event/runner.h"
#include "platform/engine/canvas/text/label.h"

namespace Torvik {

enum class TimeMode { Normal, CoundDown };
EnumMembers MembersOf(TimeMode);

/// Counts seconds of scaled time up or down on a label, by default its own node's; also while that is inactive.
class TimeLabel final : public Behaviour {
public:
    using TimeFormater = Delegate<std::string(std::int64_t seconds)>;

    /// At the first tick after SetTime that finds the time below 0.
    Run<> OnTimeReach;
    /// In place of the two largest units.
    TimeFormater CustomFormater;

    void Describe(Fields& fields) override;
    void Awake() override;

    /// Ticks at once, so a countdown from 10 first shows 9.
    void SetTime(int time);

    [[nodiscard]] int time() const { return m_Time; }
    [[nodiscard]] Ref<Label> textLabel() const { return m_TimeLabel ? m_TimeLabel : node().Get<Label>(); }
    /// Shows a time below 0 as 0.
    [[nodiscard]] bool zeroPretect() const { return m_ZeroPretect; }
    void setZeroPretect(bool protect) { m_ZeroPretect = protect; }
    [[nodiscard]] TimeMode timeMode() const { return m_TimeMode; }
    void setTimeMode(TimeMode mode) { m_TimeMode = mode; }
    [[nodiscard]] bool isRunning() const { return m_IsRunning; }
    void setIsRunning(bool running) { m_IsRunning = running; }

private:
    void ShowTime();

    Ref<Label> m_TimeLabel;
    bool m_ZeroPretect = false;
    TimeMode m_TimeMode = TimeMode::CoundDown;
    int m_Time = -1;
    bool m_HasTimeReach = true;
    bool m_IsRunning = true;
};

}  // namespace Torvik
