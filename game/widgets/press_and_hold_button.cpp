/*
 * Turns pointer events into a click, a release and a long-press event. Pressing starts a timer
 * that each update advances, and the fill image follows it until the hold is long enough. The same
 * update swaps the sprite when `interactable` changes.
 */
#include "game/widgets/press_and_hold_button.h"

#include "platform/engine/game_time.h"

namespace Meridel::Game {

void PressAndHoldButton::Describe(Fields& fields) {
    fields("onHoldEnough", onHoldEnough)("onClick", onClick)("onPointerUp", onPointerUp)("interactable", interactable);
    fields("m_RequireHoldTime", m_RequireHoldTime)("m_ImgTarget", m_ImgTarget)("m_SprDisable", m_SprDisable);
    fields("m_ImgFill", m_ImgFill)("m_PressScale", m_PressScale);
}

void PressAndHoldButton::Awake() {
    // Every press scales from this stored value and not from the current one, so that repeated
    // presses do not shrink the node further.
    m_ScaleOrigin = node().localScale();
    m_LastInterState = interactable;
    if (!m_ImgTarget) m_ImgTarget = node().Get<Image>();
    if (m_ImgTarget) m_SprOrigin = m_ImgTarget->sprite();
}

void PressAndHoldButton::Update() {
    if (m_IsPointDown) AdvanceHold();
    ShowInteractable();
}

void PressAndHoldButton::OnDisable() {
    // It will not hear of the press's end, and must not go on counting when it comes back.
    if (m_IsPointDown) Release();
}

void PressAndHoldButton::AdvanceHold() {
    m_PointDownTimer += Time::deltaTime();
    if (m_PointDownTimer > m_RequireHoldTime) {
        onHoldEnough.Invoke(node());
        // Ends the counting, so one press cannot fire twice. The node keeps its pressed scale,
        // which only Release restores.
        Reset();
    } else if (m_ImgFill && m_RequireHoldTime > 0) {
        m_ImgFill->setFillAmount(m_PointDownTimer / m_RequireHoldTime);
    }
}

void PressAndHoldButton::ShowInteractable() {
    // The last state is updated only together with the sprite, so a change made before both image
    // and sprite are set is shown later.
    if (interactable == m_LastInterState || !m_ImgTarget || !m_SprDisable) return;
    m_LastInterState = interactable;
    m_ImgTarget->setSprite(interactable ? m_SprOrigin : m_SprDisable);
}

void PressAndHoldButton::OnPointerDown(const PointerEvent&) {
    if (!interactable) return;
    m_IsPointDown = true;
    m_PointDownTimer = 0;
    node().setLocalScale(m_ScaleOrigin * m_PressScale);
}

void PressAndHoldButton::OnPointerUp(const PointerEvent&) {
    if (!interactable) return;
    Release();
    onPointerUp.Invoke();
}

void PressAndHoldButton::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Invoke(node());
}

void PressAndHoldButton::Reset() {
    m_IsPointDown = false;
    m_PointDownTimer = 0;
    if (m_ImgFill) m_ImgFill->setFillAmount(0);
}

void PressAndHoldButton::Release() {
    Reset();
    node().setLocalScale(m_ScaleOrigin);
}

}  // namespace Meridel::Game
