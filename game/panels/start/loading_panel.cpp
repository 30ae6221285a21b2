/*
 * Runs two independent animations: waves of hopping letters on a repeating timer, and a bar that
 * creeps to 80 percent and waits there. The scene-loaded event fills the bar, the full bar starts
 * the hide animation, and the end of that closes the panel.
 */
#include "game/panels/start/loading_panel.h"

#include "framework/core/util/random_helper.h"
#include "game/event_id.h"
#include "platform/engine/tween/tween.h"

namespace Meridel::Game {
namespace {

constexpr float kSecondsBetweenLetters = 0.1f;
constexpr float kSecondsBetweenWaves = 0.3f;
constexpr float kHopSeconds = 0.4f;

}  // namespace

void LoadingPanel::Describe(Fields& fields) {
    AbstractAnimPanel::Describe(fields);
    fields("m_TrsRootTexts", m_TrsRootTexts)("m_ImgFill", m_ImgFill);
}

void LoadingPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    m_LoadingTexts = m_TrsRootTexts->GetAllInChildren<Label>();
    // Ten letters give 1.3 seconds. The last of them starts its hop at 0.9 and lands at 1.3, just
    // as the next wave is due.
    m_TotalDelay = kSecondsBetweenLetters * static_cast<float>(m_LoadingTexts.size()) + kSecondsBetweenWaves;
}

void LoadingPanel::OnPanelOpen(const Args&) {
    RegisterEvent(EventID::OnSceneLoaded, {this, &LoadingPanel::OnSceneLoaded});
    DOTextJump();
    m_TimerId.Replace(Timer::S().Post2Scale({this, &LoadingPanel::DOTextJump}, m_TotalDelay, Timer::kForever));
    m_ImgFill->setFillAmount(0);
    Tweens::FillAmount(*m_ImgFill, 0.8f, 1);
}

void LoadingPanel::DOTextJump(int) {
    float delay = 0;
    for (const Ref<Label>& text : m_LoadingTexts) {
        Node& letter = text->node();
        // Ends a hop that is still running, so that the position read below is the letter's
        // resting place and not a point in mid-air.
        Tweens::Complete(letter);
        // The hop is local so that the letter lands in its place even if the panel is parked or resized meanwhile.
        const float height = RandomHelper::Range(0.3f, 0.5f) / letter.lossyScale().y;
        Tweens::LocalJump(letter, letter.localPosition(), height, 1, kHopSeconds).SetDelay(delay);
        delay += kSecondsBetweenLetters;
    }
}

void LoadingPanel::OnSceneLoaded() {
    // The slow creep has to go first, or two tweens would write the same fill.
    Tweens::Kill(*m_ImgFill);
    Tweens::FillAmount(*m_ImgFill, 1, 0.2f).OnComplete({this, &LoadingPanel::HideSelfWithAnim});
}

void LoadingPanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

void LoadingPanel::OnClose() {
    // Completed rather than killed, which leaves each letter in its place.
    for (const Ref<Label>& text : m_LoadingTexts) Tweens::Complete(text->node());
    CleanTimer();
}

}  // namespace Meridel::Game
