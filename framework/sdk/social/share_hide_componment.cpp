/*
 * Hides the targets when a share capture begins and activates them when it ends, even those that
 * were inactive before.
 */
#include "framework/sdk/social/share_hide_componment.h"

#include "framework/core/event/event_system.h"

namespace Torvik {

void ShareHideComponment::Awake() {
    EventSystem::S().Register(EngineEventID::OnShareCaptureBegin, {this, [this] { SetVisible(false); }});
    EventSystem::S().Register(EngineEventID::OnShareCaptureEnd, {this, [this] { SetVisible(true); }});
}

void ShareHideComponment::SetVisible(bool visible) {
    if (m_Target.empty()) return node().SetActive(visible);
    for (auto target = m_Target.rbegin(); target != m_Target.rend(); ++target) {
        // Entries may be empty references; these are passed over, and the rest still change.
        if (*target) (*target)->SetActive(visible);
    }
}

}  // namespace Torvik
