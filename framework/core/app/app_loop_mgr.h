#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "framework/core/singleton/mono_singleton.h"

namespace Torvik {

/// Gives a call in every frame to code that has no behaviour of its own.
class AppLoopMgr final : public TMonoSingleton<AppLoopMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[App]/AppLoopMgr";

    /// Callbacks in the order of their subscription. Any thread may change it, with effect from the next pass.
    class Subscribers {
    public:
        void Add(Action callback);
        /// Takes out the last subscription that is equal.
        void Remove(const Action& callback);

    private:
        friend class AppLoopMgr;
        using List = std::vector<Action>;

        void Call();

        std::mutex m_Mutex;
        std::shared_ptr<const List> m_List = std::make_shared<const List>();
    };

    /// An exception is logged, and ends that frame's pass.
    void Update() override;

    Subscribers onUpdate;
};

}  // namespace Torvik
