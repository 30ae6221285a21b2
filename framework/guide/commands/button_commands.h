#pragma once

#include <vector>

#include "framework/guide/script/abstract_guide_command.h"
#include "platform/engine/canvas/controls/button.h"
#include "platform/engine/canvas/controls/pointer_events.h"

namespace Torvik {

/// Ends the step when the button on its node is clicked. Blocks nothing.
class ButtonCommand final : public NodeCommand {
    void OnStart() override;
    void OnFinish(bool forceClean) override;

    Ref<Button> m_TargetButton;
};

/// Takes input from every panel, watches the pointer itself, and replays on its node what it lets through.
class PointerRelayCommand : public NodeCommand {
protected:
    /// In every frame in which the node exists.
    virtual void Relay() = 0;

    /// Asks the node's own canvas alone, so no overlay hides it.
    [[nodiscard]] bool CheckIsTouchInTarget();
    void SendToTarget(PointerEventType type) const;
    /// For a pointer that has gone up: if it has done so on the node, ends the step and then clicks the node.
    void ClickIfOnTarget();

    bool m_HasDown = false;

private:
    void OnStart() final;
    void OnFrame() final;
    void OnFinish(bool forceClean) final;

    Ref<Node> m_TargetButton;
    std::vector<RaycastResult> m_Result;
};

/// Lets through only a tap that begins and ends on its node, which ends the step.
class ButtonHackCommand final : public PointerRelayCommand {
    void Relay() override;
};

}  // namespace Torvik
