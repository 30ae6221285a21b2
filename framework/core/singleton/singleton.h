#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/base/core/object.h"
#include "platform/base/core/run_local.h"

namespace Torvik {

class ISingleton {
public:
    virtual ~ISingleton() = default;

    /// Runs right after the accessor has obtained the instance.
    virtual void OnSingletonInit() = 0;
};

/// A plain object of which the run has one: `class Foo : public TSingleton<Foo>`.
template <class T>
class TSingleton : public Object, public ISingleton {
public:
    /// From any thread. Other threads wait for OnSingletonInit, which may itself call S.
    static T& S() {
        Slot& slot = RunLocal<Slot>();
        if (T* ready = slot.ready.load(std::memory_order_acquire)) return *ready;

        const std::lock_guard lock(slot.mutex);
        return slot.made.empty() ? ResetInstance() : *slot.made.back();
    }

    /// Makes S give a new instance. The old one stays in memory, for those who still refer to it.
    static T& ResetInstance() {
        Slot& slot = RunLocal<Slot>();
        const std::lock_guard lock(slot.mutex);
        T& instance = *slot.made.emplace_back(std::make_unique<T>());
        slot.ready = nullptr;
        static_cast<ISingleton&>(instance).OnSingletonInit();
        slot.ready = slot.made.back().get();
        return instance;
    }

    void OnSingletonInit() override {}

private:
    struct Slot {
        std::atomic<T*> ready = nullptr;
        std::recursive_mutex mutex;
        std::vector<std::unique_ptr<T>> made;
    };
};

}  // namespace Torvik
