/*
 * Gives a node a smaller scale while it is pressed, and keeps one of two nodes active while a
 * toggle is on and the other while it is off.
 */
#include "framework/ui/widgets/button_helpers.h"

namespace Torvik {

void PopButton::Describe(Fields& fields) {
    fields("m_ClickDownScale", m_ClickDownScale)("m_NormalScale", m_NormalScale);
}

void ToggleExtend::Describe(Fields& fields) {
    fields("m_Toggle", m_Toggle)("m_EnableStateRoot", m_EnableStateRoot)("m_DisableStateRoot", m_DisableStateRoot);
}

void ToggleExtend::Awake() {
    if (!m_Toggle) m_Toggle = node().Get<Toggle>();
    if (!m_Toggle) return;
    m_Toggle->onValueChanged.Add({this, &ToggleExtend::ShowState});
    // Applies the state that the toggle already has, so the nodes agree with it before its first
    // change.
    ShowState(m_Toggle->isOn());
}

void ToggleExtend::ShowState(bool on) {
    if (m_EnableStateRoot) m_EnableStateRoot->SetActive(on);
    if (m_DisableStateRoot) m_DisableStateRoot->SetActive(!on);
}

}  // namespace Torvik
