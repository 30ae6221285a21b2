#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/canvas/controls/toggle.h"

namespace Torvik {

/// Shrinks its node while the pointer presses it.
class PopButton final : public Behaviour, public PointerDownHandler, public PointerUpHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent&) override { node().setLocalScale(m_ClickDownScale); }
    void OnPointerUp(const PointerEvent&) override { node().setLocalScale(m_NormalScale); }

private:
    Vector3 m_ClickDownScale{0.95f};
    Vector3 m_NormalScale{1};
};

/// Shows one of two nodes by the state of a toggle, by default its own node's.
class ToggleExtend final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

private:
    void ShowState(bool on);

    Ref<Toggle> m_Toggle;
    Ref<Node> m_EnableStateRoot;
    Ref<Node> m_DisableStateRoot;
};

}  // namespace Torvik
