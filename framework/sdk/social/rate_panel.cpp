/*
 * Turns three buttons and the back key into a single answer. Opening the panel restarts the wait
 * for the next prompt, an answer starts the hiding animation, and the panel closes once that has
 * ended.
 */
#include "framework/sdk/social/rate_panel.h"

#include "framework/sdk/social/rate_mgr.h"
#include "framework/sdk/social/social_mgr.h"
#include "platform/host/prefs.h"

namespace Torvik {

void RatePanel::Describe(Fields& fields) {
    AbstractAnimPanel::Describe(fields);
    fields("m_RateButton", m_RateButton)("m_LaterButton", m_LaterButton)("m_CloseButton", m_CloseButton);
}

void RatePanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    m_RateButton->onClick.Add({this, [this] { Answer(true); }});
    for (const Ref<Button>& refusal : {m_LaterButton, m_CloseButton})
        refusal->onClick.Add({this, [this] { Answer(false); }});
}

void RatePanel::OnOpen() {
    AbstractAnimPanel::OnOpen();
    // Without this, a panel that is opened again would ignore every answer.
    m_Answered = false;
    // For a player who has rated, a new wait would bring the prompts back.
    if (Prefs::GetFloat(SocialMgr::RATE_RECORD_KEY) >= 0) SocialMgr::S().RecordOpenRatePanel();
}

void RatePanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

BackKeyCodeResult RatePanel::OnBackKeyDown() {
    Answer(false);
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void RatePanel::Answer(bool rate) {
    // Only the first answer counts, so a second tap during the hiding animation cannot open the
    // store.
    if (std::exchange(m_Answered, true)) return;
    HideSelfWithAnim();
    if (rate) RateMgr::S().OpenRatingPage();
}

}  // namespace Torvik
