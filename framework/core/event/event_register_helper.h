#pragma once

#include <vector>

#include "framework/core/event/event_system.h"

namespace Torvik {

/// Remembers the registrations made through it, to take them all back at once.
class EventRegisterHelper final : public Object, public ICacheAble {
public:
    EventRegisterHelper() = default;
    explicit EventRegisterHelper(Ref<EventSystem> eventSystem) : m_EventSystem(eventSystem) {}

    [[nodiscard]] Ref<EventSystem> eventSystem() const { return m_EventSystem; }
    void setEventSystem(Ref<EventSystem> eventSystem) { m_EventSystem = eventSystem; }

    /// Throws NullReference without a bus.
    void Register(EnumValue key, const OnEvent& listener);
    void UnRegisterAll();
    /// Also lets go of the bus.
    void Reset();
    void OnCacheReset() override { Reset(); }

private:
    struct EventRegisterUnit {
        void UnRegister(EventSystem& eventSystem) const { eventSystem.UnRegister(key, listener); }

        int key;
        OnEvent listener;
    };

    Ref<EventSystem> m_EventSystem;
    std::vector<EventRegisterUnit> m_DataList;
};

}  // namespace Torvik
