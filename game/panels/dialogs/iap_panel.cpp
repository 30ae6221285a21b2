/*
 * Binds the close button at each opening; OnClose clears its handlers again, so a panel that is
 * reopened does not close itself twice on one click.
 */
#include "game/panels/dialogs/iap_panel.h"

namespace Meridel::Game {

void IAPPanel::Describe(Fields& fields) {
    AbstractAnimPanel::Describe(fields);
    fields("m_BtnCloseUI", m_BtnCloseUI)("m_Toggles", m_Toggles)("m_Title", m_Title);
    fields("m_GemTabText", m_GemTabText)("m_MemberTabText", m_MemberTabText)("m_ProTabText", m_ProTabText);
}

void IAPPanel::OnPanelOpen(const Args&) {
    m_BtnCloseUI->onClick.Add({this, &IAPPanel::OnClickCloseBtn});
}

}  // namespace Meridel::Game
