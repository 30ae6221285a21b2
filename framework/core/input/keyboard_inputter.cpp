#include "framework/core/input/keyboard_inputter.h"

namespace Torvik {

Action KeyboardInputter::KeyCodeMonitor::Poll() {
    const bool wasHeld = std::exchange(isProcessing, Input::keyHeld(code));
    if (isProcessing) return wasHeld ? processing : begin;
    return wasHeld ? end : nullptr;
}

void KeyboardInputter::AddKeyCodeMonitor(KeyCode code, Action begin, Action end, Action processing) {
    m_MonitorList.push_back({code, std::move(begin), std::move(end), std::move(processing)});
}

void KeyboardInputter::LateUpdate() {
    if (!m_IsEnable) return;
    // A callback may release the monitors.
    for (std::size_t i = m_MonitorList.size(); i > 0 && i <= m_MonitorList.size(); --i) m_MonitorList[i - 1].Poll()();
}

}  // namespace Torvik
