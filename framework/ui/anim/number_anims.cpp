/*
 * Puts numbers on labels, either rolled up or down over several frames or set at once with a pop.
 * SetTargetValue only records the goal and the way to it; Update then moves the shown number until
 * the time is up.
 */
#include "framework/ui/anim/number_anims.h"

#include <algorithm>

#include "platform/engine/game_time.h"

namespace Torvik {

void NumberUpdateAnim::InitLabel(BigInt number, std::string unit) {
    m_Unit = std::move(unit);
    Show(std::move(number));
}

void NumberUpdateAnim::SetTargetValue(BigInt num, float dur) {
    m_TargetNumber = std::move(num);
    if (m_IsChange || m_TargetNumber == m_Number) return;
    m_Duration = dur;
    m_StepValue = m_TargetNumber - m_Number;
    m_Passtime = 0;
    m_IsChange = true;
}

void NumberUpdateAnim::Update() {
    const float seconds = Time::deltaTime();
    // A frame without time would make the division below one by zero, so the roll waits.
    if (!m_IsChange || seconds <= 0) return;
    m_Passtime += seconds;
    m_IsChange = m_Passtime < m_Duration;
    // For 0.5 seconds and frames of 0.125 there are 4 steps, so a way of 100 adds 25 a frame. The
    // last frame shows the target itself, whatever the steps add up to.
    const int stepCount = std::max(1, SaturatingCast(m_Duration / seconds));
    Show(m_IsChange ? m_Number + m_StepValue / stepCount : m_TargetNumber);
}

void NumberUpdateAnim::Show(BigInt number) {
    m_Number = std::move(number);
    if (!m_ShowNumberLabel) m_ShowNumberLabel = node().Get<Label>();
    m_ShowNumberLabel->setText(m_Unit + m_Number.ToText());
}

void TextCountChanger::SetCount(int count, bool anim) {
    // m_Count still holds the old count here; it starts at -1, so the first one does not pop.
    if (m_Count > 0 && anim) PlayPopAnim();
    m_Count = count;
    if (!m_Label) m_Label = node().Get<Label>();
    m_Label->setText(std::to_string(count));
}

void TextCountChanger::PlayPopAnim() {
    m_Tweener.Kill();
    m_Tweener = Tweens::Sequence().Append(Tweens::Scale(node(), 1.2f, 0.3f)).Append(Tweens::Scale(node(), 1, 0.2f));
}

}  // namespace Torvik
