/*
 * Each call of ShowTime is a tick that steps the time, writes it to the label and may run
 * OnTimeReach. The repeating timer set in Awake makes these calls, and Awake and SetTime add one
 * of their own.
 */
#include "framework/ui/widgets/time_label.h"

#include "framework/core/time/timer.h"
#include "framework/i18n/date_format_helper.h"

namespace Torvik {

EnumMembers MembersOf(TimeMode) {
    static constexpr EnumMember kMembers[] = {{TimeMode::Normal, "Normal"}, {TimeMode::CoundDown, "CoundDown"}};
    return kMembers;
}

void TimeLabel::Describe(Fields& fields) {
    fields("m_TimeLabel", m_TimeLabel)("m_ZeroPretect", m_ZeroPretect)("m_TimeMode", m_TimeMode);
    fields("m_Time", m_Time)("m_IsRunning", m_IsRunning);
}

void TimeLabel::Awake() {
    Timer::S().Post2Scale({this, [this](int) { ShowTime(); }}, 1, Timer::kForever);
    ShowTime();
}

void TimeLabel::SetTime(int time) {
    // Only a different time arms OnTimeReach again.
    if (std::exchange(m_Time, time) != time) m_HasTimeReach = false;
    ShowTime();
}

void TimeLabel::ShowTime() {
    const Ref<Label> label = textLabel();
    if (!m_IsRunning || !label) return;
    // The sum is a double, so it cannot overflow at the ends of int.
    m_Time = SaturatingCast(m_Time + (m_TimeMode == TimeMode::CoundDown ? -1.0 : 1.0));
    const int shown = m_ZeroPretect ? std::max(m_Time, 0) : m_Time;
    label->setText(CustomFormater ? CustomFormater(shown) : DateFormatHelper::FormatMaxUnitTimeOutTwo(shown));

    if (m_HasTimeReach || !OnTimeReach || m_Time >= 0) return;
    // Set before the call, so a SetTime inside the handler can arm it again.
    m_HasTimeReach = true;
    OnTimeReach();
}

}  // namespace Torvik
