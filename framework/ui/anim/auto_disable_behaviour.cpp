/*
 * Switches its node off by a timer that OnEnable starts and OnDisable cancels.
 */
#include "framework/ui/anim/auto_disable_behaviour.h"

#include "framework/core/time/timer.h"

namespace Torvik {

void AutoDisableBehaviour::OnEnable() {
    if (m_DelayTime > 0) m_TimeItemID = Timer::S().Post2Scale({this, &AutoDisableBehaviour::OnTimeReach}, m_DelayTime);
}

void AutoDisableBehaviour::OnDisable() {
    if (const Ref<Timer> timer = Timer::Existing()) timer->Cancel(std::exchange(m_TimeItemID, 0));
}

void AutoDisableBehaviour::OnTimeReach(int) {
    // Cleared first, so that an OnDisable brought on by the next line does not pass Cancel the ID
    // that has just fired.
    m_TimeItemID = 0;
    node().SetActive(false);
}

}  // namespace Torvik
