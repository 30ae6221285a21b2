/*
 * Gives a control its springy press and its look while it cannot be used. The pointer handlers
 * only set flags and a starting zoom; Update then moves the zoom frame by frame until it settles.
 * m_Pressed picks the zoom to settle at, and m_Springing keeps Update at work after the release
 * until the swing has died down.
 */
#include "platform/engine/canvas/controls/button.h"

#include <cmath>

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/game_time.h"
#include "platform/engine/input/input.h"

namespace Platform {
namespace {

/// Advances a spring that swings once or twice. It is solved exactly, so it moves alike at any frame rate.
void Swing(float& offset, float& speed, float seconds) {
    constexpr float kDamping = 13;
    constexpr float kFrequency = 32;
    const float decay = std::exp(-kDamping * seconds);
    const float cosine = std::cos(kFrequency * seconds);
    const float sine = std::sin(kFrequency * seconds);
    // The share of the sine that gives the curve its starting speed. The new speed below is worked
    // out from the old offset too, so the offset is overwritten last.
    const float lead = (speed + kDamping * offset) / kFrequency;
    const float next = decay * (offset * cosine + lead * sine);
    speed = decay * kFrequency * (lead * cosine - offset * sine) - kDamping * next;
    offset = next;
}

}  // namespace

void Control::Describe(Fields& fields) {
    fields("interactable", m_Interactable)("pressedScale", m_PressedScale)("disabledTint", m_DisabledTint);
    fields("image", m_Image)("disabledSprite", m_DisabledSprite);
    fields("enabledNode", m_EnabledNode)("disabledNode", m_DisabledNode);
}

void Control::OnEnable() {
    ShowState();
}

void Control::OnDisable() {
    // Update does nothing once m_Springing is off, so the zoom has to be put back here or the
    // control would return half shrunk.
    m_Pressed = m_Springing = false;
    m_ZoomSpeed = 0;
    if (RectTransform* rect = RectTransform::Find(node())) rect->parts().zoom = 1;
}

void Control::Update() {
    if (!m_Springing) return;
    // A press that was sent to it by hand is not followed by a release.
    m_Pressed = m_Pressed && m_Interactable && Input::pointerHeld();
    float& zoom = rectTransform().parts().zoom;
    const float rest = m_Pressed ? m_PressedScale : 1;
    // Measured from the present rest position, so a release only moves the target: at a zoom of
    // 0.92 the offset turns from 0 to -0.08, and the speed carries over.
    float offset = zoom - rest;
    Swing(offset, m_ZoomSpeed, Time::unscaledDeltaTime());
    m_Springing = m_Pressed || std::abs(offset) > 0.001f || std::abs(m_ZoomSpeed) > 0.02f;
    zoom = m_Springing ? rest + offset : 1;
}

void Control::OnPointerDown(const PointerEvent&) {
    if (!AcceptsInput()) return;
    m_Pressed = m_Springing = true;
    // A head start, so that even a tap of one frame shows.
    rectTransform().parts().zoom = Lerp(1.f, m_PressedScale, 0.6f);
}

void Control::OnPointerUp(const PointerEvent&) {
    m_Pressed = false;
}

void Control::OnPointerClick(const PointerEvent&) {
    // Asked again, since the control may have been switched off between the press and the click.
    if (AcceptsInput()) OnClicked();
}

void Control::setInteractable(bool interactable) {
    if (std::exchange(m_Interactable, interactable) != interactable) ShowState();
}

bool Control::AcceptsInput() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(node());
}

void Control::ShowState() {
    rectTransform().parts().tint = m_Interactable ? Color() : m_DisabledTint;
    if (m_DisabledSprite && image()) image()->setOverrideSprite(m_Interactable ? nullptr : m_DisabledSprite);
    if (m_EnabledNode) m_EnabledNode->SetActive(m_Interactable);
    if (m_DisabledNode) m_DisabledNode->SetActive(!m_Interactable);
}

}  // namespace Platform
