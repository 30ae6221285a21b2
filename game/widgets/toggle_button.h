#pragma once

#include "game/prelude.h"
#include "platform/engine/canvas/controls/toggle.h"

namespace Meridel::Game {

/// Slides a knob to the right while a toggle is on, and to the left while it is off.
class ToggleButton final : public Behaviour {
public:
    /// With the toggle's new state.
    Signal<bool> EventHandler;

    void Describe(Fields& fields) override { fields("m_Toggle", m_Toggle)("m_Bar", m_Bar); }
    void Awake() override;

    [[nodiscard]] Ref<Toggle> toggle() const { return m_Toggle; }

private:
    void OnValueChanged(bool on);

    Ref<Toggle> m_Toggle;
    Ref<Node> m_Bar;
};

}  // namespace Meridel::Game
