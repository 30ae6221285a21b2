/*
 * Binds the fields of the title screen and subscribes it to the property updates when it opens.
 */
#include "game/panels/home_panel.h"

#include "game/event_id.h"

namespace Meridel::Game {

void HomePanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_Atlas", m_Atlas)("m_BtnStart", m_BtnStart);
}

void HomePanel::OnPanelOpen(const Args&) {
    RegisterEvent(EventID::OnUpdateProps, {this, &HomePanel::OnUpdateProps});
}

}  // namespace Meridel::Game
