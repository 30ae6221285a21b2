/*
 * Places the knob at once for the toggle's first state, then slides it on each change and passes
 * the new state on.
 */
#include "game/widgets/toggle_button.h"

#include "platform/engine/tween/tween.h"

namespace Meridel::Game {
namespace {

constexpr float kSlideSeconds = 0.15f;

float KnobX(bool on) {
    return on ? 25 : -25;
}

}  // namespace

void ToggleButton::Awake() {
    const Vector3 position = m_Bar->localPosition();
    // Only x changes; y and z stay as they were.
    m_Bar->setLocalPosition({KnobX(m_Toggle->isOn()), position.y, position.z});
    m_Toggle->onValueChanged.Add({this, &ToggleButton::OnValueChanged});
}

void ToggleButton::OnValueChanged(bool on) {
    Tweens::LocalMoveX(*m_Bar, KnobX(on), kSlideSeconds);
    EventHandler(on);
}

}  // namespace Meridel::Game
