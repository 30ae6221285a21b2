#pragma once

#include "framework/ui/page/abstract_anim_panel.h"
#include "platform/engine/canvas/controls/button.h"

namespace Torvik {

/// Asks for a rating. Any answer but yes puts the next prompt off.
class RatePanel final : public AbstractAnimPanel {
public:
    void Describe(Fields& fields) override;
    BackKeyCodeResult OnBackKeyDown() override;

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const Args&) override { OpenDependPanel(EngineUI::MaskPanel, -1, {}); }
    void OnPanelHideComplete() override;

private:
    void Answer(bool rate);

    Ref<Button> m_RateButton;
    Ref<Button> m_LaterButton;
    Ref<Button> m_CloseButton;
    bool m_Answered = false;
};

}  // namespace Torvik
