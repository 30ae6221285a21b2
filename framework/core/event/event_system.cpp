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

    struct Sending {
        int& count;
        ~Sending() { --count; }
    } const sending{++m_Sends};

    const Listeners& listeners = entry->second;
    const unsigned resets = m_Resets;
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        const OnEvent listener = listeners[i];
        if (!listener) continue;
        const bool wasLast = std::ranges::all_of(std::span(listeners).subspan(i + 1), IsEmpty);
        listener(key.value(), args);
        // A last listener that leaves ends the send; else one that leaves and registers again would run for ever.
        if (resets != m_Resets || (wasLast && !listeners[i])) break;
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
