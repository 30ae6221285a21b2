#pragma once

#include <unordered_map>
#include <vector>

#include "framework/core/event/engine_event_id.h"
#include "framework/core/event/on_event.h"
#include "framework/core/pool/object_pool.h"

namespace Torvik {

/// Calls the listeners of a key at once, in the order of their registration. S is the global bus; others are members
/// or come from the pool. A bus belongs to one thread.
///
///     EventSystem::S().Register(EventID::OnUpdateProps, {this, &GamingPanel::Refresh});
///     EventSystem::S().Send(EventID::OnUpdateIncomeSec, income);
class EventSystem final : public TSingleton<EventSystem>, public ICacheAble {
public:
    /// False, with a warning, if an equal listener has the key already. A send in progress reaches the new listener,
    /// unless it is one that left and registered again during its own call in that send.
    bool Register(EnumValue key, OnEvent listener);
    /// From here on the listener is not called, not even by a send in progress. The same goes once its object is gone.
    void UnRegister(EnumValue key, const OnEvent& listener);

    /// False if the key has never had a listener. An exception from a listener ends the send and reaches the caller.
    bool Send(EnumValue key, const Args& args = {});
    template <class... Values>
    bool Send(EnumValue key, const Values&... values) {
        return Send(key, Args{Value(values)...});
    }

    /// The places that are held for listeners, under all keys.
    [[nodiscard]] std::size_t listenerCount() const;

    /// Forgets every key and listener.
    void OnCacheReset() override;

private:
    /// A listener that is removed leaves an empty place, until no send is walking the list.
    using Listeners = std::vector<OnEvent>;

    std::unordered_map<int, Listeners> m_AllListenerMap;
    int m_Sends = 0;
    unsigned m_Resets = 0;
};

}  // namespace Torvik
