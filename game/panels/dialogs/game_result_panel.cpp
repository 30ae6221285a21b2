/*
 * Shows how a round ended, taking the result from the first opening argument, and turns a click on
 * retry into an event after closing itself.
 */
#include "game/panels/dialogs/game_result_panel.h"

#include "game/event_id.h"

namespace Meridel::Game {

void GameResultPanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_Atlas", m_Atlas)("m_TxtTitle", m_TxtTitle)("m_TxtTitleBg", m_TxtTitleBg);
    fields("m_ObjDefeat", m_ObjDefeat)("m_BtnRetry", m_BtnRetry);
}

void GameResultPanel::OnPanelOpen(const Args& args) {
    OpenDependPanel(EngineUI::MaskPanel, -1, {});
    // Without arguments the texts and the defeat node stay as they were.
    if (args.empty()) return;

    const bool won = args[0].As<bool>();
    m_ObjDefeat->SetActive(!won);
    m_TxtTitle->setText(won ? "You win" : "Slot full");
    m_TxtTitleBg->setText(m_TxtTitle->text());
}

void GameResultPanel::OnClickRetry() {
    CloseSelfPanel();
    SendEvent(EventID::OnRestartGame);
}

}  // namespace Meridel::Game
