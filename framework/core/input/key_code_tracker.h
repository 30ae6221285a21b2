#pragma once

#include "framework/core/prelude.h"
#include "platform/base/core/delegate.h"

namespace Torvik {

/// The argument of BackKeyDown, as a Ref. A listener that handles the key says so here.
class KeyCodeEventInfo final : public Object {
public:
    void Process() { m_IsProcess = true; }
    [[nodiscard]] bool IsProcess() const { return m_IsProcess; }
    void Reset() { m_IsProcess = false; }

private:
    bool m_IsProcess = false;
};

/// Turns the back key into the event BackKeyDown.
class KeyCodeTracker {
public:
    /// Called for the first, third, fifth and so on of the presses that no listener handles.
    void SetDefaultProcessListener(Action listener) { m_DefaultProcessListener = std::move(listener); }

    /// For its owner to call in every frame.
    void LateUpdate();
    void ProcessKeyDown();

private:
    KeyCodeEventInfo m_BackKeyDownInfo;
    bool m_HasPressRecord = false;
    Action m_DefaultProcessListener;
};

}  // namespace Torvik
