#pragma once

#include "framework/ui/page/abstract_panel.h"
#include "game/panels/start/panel_timer.h"
#include "platform/engine/canvas/controls/button.h"
#include "platform/engine/canvas/text/label.h"

namespace Meridel::Game {

/// A picture with a countdown that the player may cut short. Opened with an Action, it calls that once it has closed.
class SplashPanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;

protected:
    void OnUIInit() override { m_BtnClose->onClick.Add({this, &SplashPanel::OnClickClose}); }
    void OnPanelOpen(const Args& args) override;
    void OnClose() override { m_CloseTimer.Cancel(); }

private:
    void OnCloseTick(int count);
    void OnClickClose();

    Ref<Button> m_BtnClose;
    Ref<Label> m_TxtClose;
    PanelTimer m_CloseTimer;
    /// Real seconds.
    int m_CloseDuration = 3;
    Action m_Listener;
};

}  // namespace Meridel::Game
