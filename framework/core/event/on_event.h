#pragma once

#include <type_traits>

#include "framework/core/prelude.h"
#include "platform/base/core/delegate.h"
#include "platform/base/values/value.h"

namespace Torvik {

/// A listener of events. It is written and compared like a Delegate, and takes either `(int key, const Args& args)`
/// or no parameters at all.
class OnEvent {
    using Full = Delegate<void(int, const Args&)>;

    template <class F>
    static constexpr bool kIsListener =
        !std::is_same_v<F, OnEvent> && (std::is_invocable_v<F&, int, const Args&> || std::is_invocable_v<F&>);

public:
    OnEvent() = default;
    OnEvent(std::nullptr_t) {}

    template <class F, std::enable_if_t<kIsListener<F>, int> = 0>
    OnEvent(F listener) {
        Slot<std::is_invocable_v<F&>>() = std::move(listener);
    }

    template <class T, class F>
    OnEvent(T* target, F listener) {
        Slot<(std::is_invocable_v<F&> || std::is_invocable_v<F&, T*>)>() = {target, std::move(listener)};
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return m_Full || m_Plain; }
    bool operator==(const OnEvent&) const = default;

    void operator()(int key, const Args& args) const { m_Full ? m_Full(key, args) : m_Plain(); }

private:
    template <bool IsPlain>
    auto& Slot() {
        if constexpr (IsPlain) {
            return m_Plain;
        } else {
            return m_Full;
        }
    }

    Full m_Full;
    Action m_Plain;
};

}  // namespace Torvik
