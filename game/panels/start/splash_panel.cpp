/*
 * Counts down in real seconds and closes the panel at zero. A click and the last tick both end in
 * OnClickClose, so the listener is called from one place.
 */
#include "game/panels/start/splash_panel.h"

#include <algorithm>
#include <string>

namespace Meridel::Game {

void SplashPanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_BtnClose", m_BtnClose)("m_TxtClose", m_TxtClose)("m_CloseDuration", m_CloseDuration);
}

void SplashPanel::OnPanelOpen(const Args& args) {
    if (!args.empty()) m_Listener = args[0].TryAs<Action>().value_or(nullptr);
    m_CloseTimer.Replace(Timer::S().Post2Really({this, &SplashPanel::OnCloseTick}, 1, m_CloseDuration));
    m_TxtClose->setText(std::to_string(m_CloseDuration));
}

void SplashPanel::OnCloseTick(int count) {
    // With a duration of 3, a count of 1 leaves 2 and a count of 3 leaves 0.
    const int remaining = std::max(0, m_CloseDuration - count);
    m_TxtClose->setText(std::to_string(remaining));
    if (remaining == 0) OnClickClose();
}

void SplashPanel::OnClickClose() {
    CloseSelfPanel();
    // Emptied before the call, so a second close cannot run it again.
    std::exchange(m_Listener, nullptr)();
}

}  // namespace Meridel::Game
