/*
 * Compares a polled position with a threshold on one axis, and lets the callback decide how far
 * the threshold then moves.
 */
#include "framework/core/logic/position_trigger.h"

#include "framework/core/log/log.h"

namespace Torvik {

void PositionTrigger::Init(Vector3 initTriggerPos, TargetPositionGetter positionGetter, OnTriggerActive callBack,
                           DirMode dirMode) {
    m_TriggerPosition = initTriggerPos;
    m_PositionGetter = std::move(positionGetter);
    m_OnTriggerActive = std::move(callBack);
    m_Axis = static_cast<int>(dirMode);
}

void PositionTrigger::Update() {
    if (!m_PositionGetter) return;
    const Vector3 position = m_PositionGetter();
    // With the threshold at 10, steps of 5 and the position at 21, it calls back at 10, 15 and 20
    // and stops at 25.
    while (IsPassTrigger(position)) {
        const float step = m_OnTriggerActive();
        // A positive step may still be too small to change a float.
        const bool movesOn = m_TriggerPosition[m_Axis] + step > m_TriggerPosition[m_Axis];
        // A step of zero or less would keep this loop running forever.
        if (!movesOn) {
            Log::e("PositionTrigger: the step {0} does not move the trigger forward.", step);
            return;
        }
        AddTriggerOffset(step);
    }
}

}  // namespace Torvik
