#pragma once

#include "platform/engine/canvas/controls/button.h"

namespace Platform {

class ToggleGroup;

/// A switch that a click turns over. Fields besides a control's: "isOn"; "onNode" and "offNode", each active in its
/// state; "group".
class Toggle : public Control {
public:
    Signal<bool> onValueChanged;

    void Describe(Fields& fields) override;
    void OnEnable() override;

    [[nodiscard]] bool isOn() const { return m_IsOn; }
    /// Raises onValueChanged if that is a change.
    void setIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    [[nodiscard]] Ref<ToggleGroup> group() const { return m_Group; }
    void setGroup(Ref<ToggleGroup> group) { m_Group = group; }

protected:
    void OnClicked() override;

private:
    void ShowValue();

    bool m_IsOn = false;
    Ref<Node> m_OnNode;
    Ref<Node> m_OffNode;
    Ref<ToggleGroup> m_Group;
};

/// Of the toggles below it that name it as their group, one at most is on, and a click does not turn that one off.
class ToggleGroup final : public Behaviour {
public:
    /// The members that are on, in the order of the tree.
    [[nodiscard]] std::vector<Ref<Toggle>> ActiveToggles() const;
};

}  // namespace Platform
