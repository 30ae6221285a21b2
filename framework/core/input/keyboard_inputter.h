#pragma once

#include <vector>

#include "framework/core/prelude.h"
#include "platform/base/core/delegate.h"
#include "platform/engine/input/input.h"

namespace Torvik {

/// A source of key presses.
class IInputter {
public:
    virtual ~IInputter() = default;

    [[nodiscard]] virtual bool isEnabled() const = 0;
    virtual void setIsEnabled(bool enabled) = 0;
    /// `begin` is called in the first frame that the key is held, `press` in each further one, and `end` in the first
    /// that it is not. Any of them may be empty.
    virtual void RegisterKeyCodeMonitor(KeyCode code, Action begin, Action end, Action press) = 0;
    /// Forgets every monitor.
    virtual void Release() = 0;
    /// For its owner to call in every frame.
    virtual void LateUpdate() = 0;
};

/// Serves its monitors from the last registered to the first.
class KeyboardInputter final : public IInputter {
public:
    [[nodiscard]] bool isEnabled() const override { return m_IsEnable; }
    void setIsEnabled(bool enabled) override { m_IsEnable = enabled; }
    void RegisterKeyCodeMonitor(KeyCode code, Action begin, Action end, Action press) override {
        AddKeyCodeMonitor(code, std::move(begin), std::move(end), std::move(press));
    }
    void AddKeyCodeMonitor(KeyCode code, Action begin, Action end, Action processing);
    void Release() override { m_MonitorList.clear(); }
    void LateUpdate() override;

private:
    struct KeyCodeMonitor {
        /// Notes the key's state, and gives the callback that is due.
        Action Poll();

        KeyCode code;
        Action begin;
        Action end;
        Action processing;
        bool isProcessing = false;
    };

    std::vector<KeyCodeMonitor> m_MonitorList;
    bool m_IsEnable = true;
};

}  // namespace Torvik
