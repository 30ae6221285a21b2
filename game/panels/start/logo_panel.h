#pragma once

#include "framework/ui/page/abstract_panel.h"
#include "game/panels/start/panel_timer.h"

namespace Meridel::Game {

/// The first thing on screen. Opened with an Action, it calls that once its show time is over; should it then stay
/// open for long, it shows a tip.
class LogoPanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;

protected:
    void OnPanelOpen(const Args& args) override;
    void OnClose() override { m_TimeID.Cancel(); }

private:
    void OnTimeReach(int count);
    void ShowTips(int /*count*/) { m_ObjTips->SetActive(true); }

    /// Real seconds.
    float m_ShowTime = 1;
    Ref<Node> m_ObjTips;
    Action m_Listener;
    PanelTimer m_TimeID;
};

}  // namespace Meridel::Game
