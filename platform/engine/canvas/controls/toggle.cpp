/*
 * Keeps a toggle's value, the nodes that show it and the rest of its group in step, whether the
 * change comes from a click or from code.
 */
#include "platform/engine/canvas/controls/toggle.h"

namespace Platform {

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("isOn", m_IsOn)("onNode", m_OnNode)("offNode", m_OffNode)("group", m_Group);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Toggle::setIsOn(bool on) {
    if (on == m_IsOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_IsOn = on;
    ShowValue();
    if (!on || !m_Group) return;
    for (const Ref<Toggle>& other : m_Group->ActiveToggles()) {
        // The others do raise onValueChanged, even when this toggle was set without it. Turning
        // off returns above before the loop, so this goes no deeper.
        if (other && other != this) other->setIsOn(false);
    }
}

void Toggle::OnClicked() {
    // In a group a click asks for on, which changes nothing if it is on already.
    setIsOn(m_Group || !m_IsOn);
}

void Toggle::ShowValue() {
    if (m_OnNode) m_OnNode->SetActive(m_IsOn);
    if (m_OffNode) m_OffNode->SetActive(!m_IsOn);
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> toggles = node().GetAllInChildren<Toggle>(Search::IncludeInactive);
    std::erase_if(toggles, [this](const Ref<Toggle>& each) { return each->group() != this || !each->isOn(); });
    return toggles;
}

}  // namespace Platform
