/*
 * Shows a message box with either a pair of buttons or a single one in the centre. OnUIInit ties
 * the buttons to two handlers, which call the stored listener and then close the panel. OnClose
 * clears both listeners, so they have to be set again for a later showing. The style only switches
 * controls on and off.
 */
#include "framework/ui/panels/msg_box_panel.h"

namespace Torvik {

void MsgBoxPanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_Title", m_Title)("m_TitleFrame", m_TitleFrame)("m_Context", m_Context);
    fields("m_OkButton", m_OkButton)("m_OkButtonText", m_OkButtonText);
    fields("m_CancelButton", m_CancelButton)("m_CancelButtonText", m_CancelButtonText);
    fields("m_CenterButton", m_CenterButton)("m_CenterButtonText", m_CenterButtonText);
}

void MsgBoxPanel::OnUIInit() {
    m_OkButton->onClick.Add({this, &MsgBoxPanel::OnClickOk});
    m_CenterButton->onClick.Add({this, &MsgBoxPanel::OnClickOk});
    m_CancelButton->onClick.Add({this, &MsgBoxPanel::OnClickClose});
}

void MsgBoxPanel::OnClose() {
    m_OkListener = nullptr;
    m_CancelListener = nullptr;
}

void MsgBoxPanel::OnClickOk() {
    // Runs before the close, since OnClose sets the listener to null.
    m_OkListener();
    CloseSelfPanel();
}

void MsgBoxPanel::OnClickClose() {
    m_CancelListener();
    CloseSelfPanel();
}

void MsgBoxPanel::setUiStyle(MsgBoxUIStyle style) {
    // Stores the new style before the CheckEnable calls below read it. The field starts at NONE,
    // so passing NONE first changes no control.
    if (std::exchange(m_UIStyle, style) == style) return;
    const bool twoButtons = CheckEnable(MsgBoxUIStyle::ShowTwoButton);
    m_Title->node().SetActive(CheckEnable(MsgBoxUIStyle::ShowTitle));
    if (m_TitleFrame) m_TitleFrame->SetActive(CheckEnable(MsgBoxUIStyle::ShowTitle));
    m_Context->node().SetActive(CheckEnable(MsgBoxUIStyle::ShowContext));
    m_OkButton->node().SetActive(twoButtons);
    m_CancelButton->node().SetActive(twoButtons);
    // The pair wins: with both button flags set (4 | 8 = 12), the centre button stays hidden.
    m_CenterButton->node().SetActive(!twoButtons && CheckEnable(MsgBoxUIStyle::ShowOneButton));
}

void MsgBoxPanel::setOkButtonTitle(std::string_view title) {
    m_OkButtonText->setText(title.empty() ? "OK" : title);
    // Reads the label back, so the centre button gets the "OK" fallback too.
    m_CenterButtonText->setText(m_OkButtonText->text());
}

void MsgBoxPanel::setCancelButtonTitle(std::string_view title) {
    m_CancelButtonText->setText(title.empty() ? "Cancel" : title);
}

}  // namespace Torvik
