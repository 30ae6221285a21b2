#pragma once

#include "framework/ui/page/abstract_panel.h"
#include "platform/engine/canvas/controls/button.h"

namespace Torvik {

/// Asks whether to quit, over a mask and without the banner.
class ExitPanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;
    BackKeyCodeResult OnBackKeyDown() override;

protected:
    void OnUIInit() override;
    void OnOpen() override { SendEvent(EngineEventID::OnNeedHideBanner); }
    void OnClose() override { SendEvent(EngineEventID::OnNeedShowBanner); }
    void OnPanelOpen(const Args&) override { OpenDependPanel(EngineUI::MaskPanel, -1, {}); }

private:
    Ref<Button> m_OkButton;
    Ref<Button> m_CancelButton;
};

}  // namespace Torvik
