/*
 * Shows one of two notices, chosen by a described field, and gives the enum's values their names.
 */
#include "game/panels/dialogs/privacy_panel.h"

namespace Meridel::Game {

EnumMembers MembersOf(PrivacyType) {
    using enum PrivacyType;
    // Static, so that the array outlives the call that returns it.
    static constexpr EnumMember kMembers[] = {{SarvelPlay, "SarvelPlay"}, {Kestrow, "Kestrow"}};
    return kMembers;
}

void PrivacyPanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_BtnOk", m_BtnOk)("m_PrivacyType", m_PrivacyType);
    fields("m_TxtSarvel", m_TxtSarvel)("m_TxtKestrow", m_TxtKestrow);
}

void PrivacyPanel::OnOpen() {
    const bool isKestrow = m_PrivacyType == PrivacyType::Kestrow;
    m_TxtKestrow->node().SetActive(isKestrow);
    // The default side: whatever is not the other type shows this text.
    m_TxtSarvel->node().SetActive(!isKestrow);
}

}  // namespace Meridel::Game
