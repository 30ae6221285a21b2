#include "framework/core/input/key_code_tracker.h"

#include "framework/core/event/event_system.h"
#include "platform/engine/input/input.h"

namespace Torvik {

void KeyCodeTracker::LateUpdate() {
    if (Input::keyDown(KeyCode::Escape)) ProcessKeyDown();
}

void KeyCodeTracker::ProcessKeyDown() {
    m_BackKeyDownInfo.Reset();
    EventSystem::S().Send(EngineEventID::BackKeyDown, &m_BackKeyDownInfo);
    if (m_BackKeyDownInfo.IsProcess()) return;

    m_HasPressRecord = !m_HasPressRecord;
    if (m_HasPressRecord) m_DefaultProcessListener();
}

}  // namespace Torvik
