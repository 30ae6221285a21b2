#include "framework/core/event/event_system.h"

#include <algorithm>

#include "framework/core/log/log.h"

namespace Torvik {
namespace {

bool IsEmpty(const OnEvent& listener) {
    return !listener;
}

}  // namespace

bool EventSystem::Register(EnumValue key, OnEvent listener) {
    Listeners& listeners = m_AllListenerMap[key.value()];
    if (m_Sends == 0) std::erase_if(listeners, IsEmpty);
    if (std::ranges::find(listeners, listener) != listeners.end()) {
        Log::w("Already Register Same Event:{0}", key);
        return false;
    }
    listeners.push_back(std::move(listener));
    return true;
}

void EventSystem::UnRegister(EnumValue key, const OnEvent& listener) {
    const auto entry = m_AllListenerMap.find(key.value());
    if (entry == m_AllListenerMap.end()) return;
    if (const auto found = std::ranges::find(entry->second, listener); found != entry->second.end()) *found = nullptr;
}

bool EventSystem::Send(EnumValue key, const Args& args) {
    const auto entry = m_AllListenerMap.find(key.value());
    if (entry == m_AllListenerMap.end()) return false;

    ++m_Sends;
    struct Sending {
        EventSystem& bus;
        int key;
        ~Sending() {
            if (--bus.m_Sends > 0) return;
            if (const auto entry = bus.m_AllListenerMap.find(key); entry != bus.m_AllListenerMap.end()) {
                std::erase_if(entry->second, IsEmpty);
            }
        }
    } const sending{*this, key.value()};

    const Listeners& listeners = entry->second;
    const unsigned resets = m_Resets;
    // The places of listeners that left and registered again during their own call: they have had their turn.
    std::vector<std::size_t> returned;
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        const OnEvent listener = listeners[i];
        if (!listener || std::ranges::find(returned, i) != returned.end()) continue;
        listener(key.value(), args);
        if (resets != m_Resets) break;
        if (listeners[i]) continue;
        const auto again = std::find(listeners.begin() + static_cast<std::ptrdiff_t>(i) + 1, listeners.end(), listener);
        if (again != listeners.end()) returned.push_back(static_cast<std::size_t>(again - listeners.begin()));
    }
    return true;
}

std::size_t EventSystem::listenerCount() const {
    std::size_t count = 0;
    for (const auto& [key, listeners] : m_AllListenerMap) count += listeners.size();
    return count;
}

void EventSystem::OnCacheReset() {
    ++m_Resets;
    m_AllListenerMap.clear();
}

}  // namespace Torvik
