/*
 * Closes a popup when the base class reports a tap outside it, or calls the listener instead.
 * Awake finds the panel and subscribes to two event sources, which OnDestroy lets go. View events
 * switch this behaviour on and off with the panel, while panel updates record the frame that
 * TakesTap checks.
 */
#include "framework/ui/panels/tips_panel.h"

#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/page/abstract_anim_panel.h"
#include "platform/engine/game_time.h"

namespace Torvik {

void TipsPanel::Describe(Fields& fields) {
    fields("m_Panel", m_Panel)("m_CheckOnlyTop", m_CheckOnlyTop)("m_UseAnimHide", m_UseAnimHide);
}

void TipsPanel::Awake() {
    TipsBehaviour::Awake();
    // A panel set through the fields takes precedence over the one on this node.
    if (!m_Panel) m_Panel = node().Get<AbstractPanel>();
    if (m_Panel) {
        m_ViewEvents.setEventSystem(UIMgr::S().uiEventSystem());
        m_ViewEvents.Register(m_Panel->GetParentPanelID(), {this, &TipsPanel::OnViewEvent});
    }
    m_GlobalEvents.setEventSystem(EventSystem::S());
    m_GlobalEvents.Register(EngineEventID::OnPanelUpdate, {this, &TipsPanel::OnPanelUpdate});
}

void TipsPanel::OnDestroy() {
    m_ViewEvents.Reset();
    m_GlobalEvents.Reset();
}

void TipsPanel::OnViewEvent(int, const Args& args) {
    // Missing or foreign arguments give an empty value, which matches neither event.
    const auto event = args.empty() ? std::nullopt : args[0].TryAs<ViewEvent>();
    if (event == ViewEvent::OnPanelOpen) setEnabled(true);
    if (event == ViewEvent::OnPanelClose) setEnabled(false);
}

void TipsPanel::OnPanelUpdate() {
    m_PanelEventFrame = Time::frameCount();
}

/// The tap that has just opened this panel, or closed the one above it, is not meant for it.
bool TipsPanel::TakesTap() const {
    const int frame = Time::frameCount();
    // A panel opened in frame 100 ignores a tap that ends in frame 100 and can take one from frame
    // 101 on.
    if (m_PanelEventFrame == frame || !m_Panel || !m_Panel->hasOpen() || m_Panel->lastOpenFrame() >= frame)
        return false;
    return !m_CheckOnlyTop || UIMgr::S().FindTopPanel() == m_Panel->uiID();
}

void TipsPanel::OnClickEmptyArea() {
    if (!TakesTap()) return;
    if (m_Listener) return m_Listener();
    const Ref<AbstractAnimPanel> animated = m_Panel.As<AbstractAnimPanel>();
    // The animated hiding needs both the flag and a panel of the animated type; otherwise the
    // manager closes it directly.
    m_UseAnimHide&& animated ? animated->HideSelfWithAnim() : UIMgr::S().ClosePanel(m_Panel);
}

}  // namespace Torvik
