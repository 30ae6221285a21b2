/*
 * Commands that end their step on a press of a target node. ButtonCommand listens to the button's
 * own click; the relay commands block panel input, read the pointer in each frame and send the
 * events to the node themselves. The relay base owns start, frame and finish, and a derived class
 * supplies only Relay.
 */
#include "framework/guide/commands/button_commands.h"

#include <algorithm>

#include "framework/ui/manager/ui_mgr.h"
#include "platform/engine/input/input.h"

namespace Torvik {

void ButtonCommand::OnStart() {
    const Ref<Node> node = FindTarget();
    m_TargetButton = node ? node->Get<Button>() : nullptr;
    if (m_TargetButton) m_TargetButton->onClick.Add({this, &ButtonCommand::FinishStep});
}

void ButtonCommand::OnFinish(bool) {
    // Undoes the Add in OnStart; otherwise a later click would still call FinishStep.
    if (m_TargetButton) m_TargetButton->onClick.Remove({this, &ButtonCommand::FinishStep});
    m_TargetButton = nullptr;
}

void PointerRelayCommand::OnStart() {
    // A press from before an interruption is long over.
    m_HasDown = false;
    m_TargetButton = FindTarget();
    // Input is not blocked without a target, since no tap could then end the step.
    if (!m_TargetButton) return;
    UIMgr::S().setTopPanelHideMask(PanelHideMask::UnInteractive);
    StartWatching();
}

void PointerRelayCommand::OnFrame() {
    m_TargetButton ? Relay() : StopWatching();
}

// Leaves m_TargetButton set, because ClickIfOnTarget still sends its click after FinishStep.
void PointerRelayCommand::OnFinish(bool) {
    UIMgr::S().setTopPanelHideMask(PanelHideMask::None);
}

bool PointerRelayCommand::CheckIsTouchInTarget() {
    const Ref<GraphicRaycaster> raycaster = m_TargetButton ? m_TargetButton->GetInParents<GraphicRaycaster>() : nullptr;
    if (!raycaster) return false;
    raycaster->Raycast(Input::pointerPosition(), m_Result);
    // A hit on a node below the target counts too, such as a label on a button.
    const bool isHit = std::ranges::any_of(
        m_Result, [this](const RaycastResult& hit) { return hit.node && hit.node->IsChildOf(*m_TargetButton); });
    m_Result.clear();
    return isHit;
}

void PointerRelayCommand::SendToTarget(PointerEventType type) const {
    if (m_TargetButton) PointerEvents::Send(*m_TargetButton, type);
}

void PointerRelayCommand::ClickIfOnTarget() {
    if (Input::pointerCancelled() || !CheckIsTouchInTarget()) return;
    FinishStep();
    SendToTarget(PointerEventType::Click);
}

void ButtonHackCommand::Relay() {
    if (Input::pointerDown() && CheckIsTouchInTarget()) {
        m_HasDown = true;
        SendToTarget(PointerEventType::Down);
    }
    // Not an else branch, so a press and release within one frame still count. The exchange
    // forgets the press even if the release misses the node.
    if (Input::pointerUp() && std::exchange(m_HasDown, false)) ClickIfOnTarget();
}

}  // namespace Torvik
