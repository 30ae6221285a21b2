/*
 * Gathers the values of a message box in a builder and gives them to the panel once it is ready.
 * Show puts a copy of the builder in m_Waiting and asks for the panel, and OnPanelOpen takes it
 * out and applies it. Copies share one Content, so a value set after Show but before the callback
 * still reaches the box.
 */
#include "framework/ui/panels/msg_box.h"

#include "framework/ui/manager/ui_mgr.h"

namespace Torvik {

void MsgBox::Show(std::string title, std::string context, bool modal, MsgBoxUIStyle style, Action okListener,
                  Action cancelListener, std::string okTitle, std::string cancelTitle) {
    m_TempBuilder.SetTitle(std::move(title))
        .SetContext(std::move(context))
        .SetModal(modal)
        .SetUIStyle(style)
        .SetOkListener(std::move(okListener))
        .SetCancelListener(std::move(cancelListener))
        .SetOKButtonTitle(std::move(okTitle))
        .SetCancelButtonTitle(std::move(cancelTitle))
        .Show();
}

void MsgBox::OnPanelOpen(AbstractPanel& panel) {
    // Taking the builder empties the slot. After two quick Shows the first callback applies the
    // second's values, and the other callback finds nothing to do.
    std::optional<MsgBoxBuilder> builder = std::exchange(m_Waiting, std::nullopt);
    if (!builder) return;
    if (auto* box = dynamic_cast<MsgBoxPanel*>(&panel)) builder->ApplyTo(*box);
    // This clears the shared Content, so m_TempBuilder is emptied too and lets go of the
    // listeners.
    if (builder->m_AutoReset) builder->Reset();
}

void MsgBox::MsgBoxBuilder::Reset() {
    *m_Content = {.uiStyle = m_Content->uiStyle};
}

void MsgBox::MsgBoxBuilder::Show() const {
    S().m_Waiting = *this;
    UIMgr::S().OpenTopPanel(EngineUI::MsgBoxPanel, {&S(), &MsgBox::OnPanelOpen});
}

void MsgBox::MsgBoxBuilder::ApplyTo(MsgBoxPanel& panel) {
    panel.setUiStyle(m_Content->uiStyle);
    panel.setTitle(m_Content->title);
    panel.setContext(m_Content->context);
    panel.setOkListener(m_Content->okListener);
    panel.setCancelListener(m_Content->cancelListener);
    panel.setOkButtonTitle(m_Content->okButtonTitle);
    panel.setCancelButtonTitle(m_Content->cancelButtonTitle);
    panel.setHideMask(m_Content->isModal ? PanelHideMask::UnInteractive : PanelHideMask::None);
}

}  // namespace Torvik
