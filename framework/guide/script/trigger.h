#pragma once

#include "framework/core/event/event_register_helper.h"
#include "framework/guide/script/guide_param.h"

namespace Torvik {

/// A condition that a guide or a step waits for.
class ITrigger : public IParamReceiver {
public:
    using Listener = Delegate<void(bool ready, ITrigger& trigger)>;

    /// May be asked at any time, also of a trigger that is never started.
    [[nodiscard]] virtual bool isReady() const = 0;
    /// From here on, this call included, the listener hears whenever the readiness may have changed.
    virtual void Start(Listener listener) = 0;
    /// May come from inside the listener, or without a Start. It may be started again.
    virtual void Stop() = 0;
};

/// A trigger that watches the global bus.
class AbstractTrigger : public Object, public ITrigger {
public:
    void Start(Listener listener) final {
        m_Listener = std::move(listener);
        OnStart();
    }

    void Stop() final {
        m_Listener = nullptr;
        m_Events.UnRegisterAll();
    }

protected:
    /// A report comes last in it, because the listener may stop the trigger.
    virtual void OnStart() {}

    /// Until it is stopped.
    void Listen(EnumValue key, const OnEvent& listener) { m_Events.Register(key, listener); }
    void ReportOn(EnumValue key) { Listen(key, {this, &AbstractTrigger::Report}); }
    void Report() { m_Listener(isReady(), *this); }

private:
    Listener m_Listener;
    EventRegisterHelper m_Events{EventSystem::S()};
};

}  // namespace Torvik
