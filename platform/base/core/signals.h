#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/core/delegate.h"

namespace Platform {

/// A list of listeners, called in the order they were added. A listener may add and remove listeners: one that is
/// removed is not called any more, and one that is added is first called by the next emission.
template <class... Parameters>
class Signal {
public:
    using Listener = Delegate<void(Parameters...)>;

    void Add(Listener listener) {
        if (m_Emissions == 0) std::erase_if(m_Listeners, [](const Listener& each) { return !each; });
        m_Listeners.push_back(std::move(listener));
    }

    /// Removes the first listener equal to `listener`.
    void Remove(const Listener& listener) {
        if (const auto found = std::ranges::find(m_Listeners, listener); found != m_Listeners.end()) *found = nullptr;
    }

    void Clear() { std::ranges::fill(m_Listeners, Listener()); }

    [[nodiscard]] bool empty() const {
        return std::ranges::none_of(m_Listeners, [](const Listener& each) { return static_cast<bool>(each); });
    }

    /// An exception from a listener ends the emission and reaches the caller.
    void operator()(Parameters... parameters) {
        struct Emission {
            int& count;
            ~Emission() { --count; }
        } const emission{++m_Emissions};
        for (std::size_t i = 0, count = m_Listeners.size(); i < count; ++i) {
            const Listener listener = m_Listeners[i];
            listener(parameters...);
        }
    }

private:
    std::vector<Listener> m_Listeners;
    int m_Emissions = 0;
};

}  // namespace Platform
