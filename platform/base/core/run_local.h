#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace Platform {

namespace Detail {
std::recursive_mutex& RunLocalMutex();
void AtEndOfRun(void (*destroy)());
}  // namespace Detail

/// The one T of this run of the engine, made on first use from any thread. All state that would be a mutable static
/// lives here, so that a process can end one run and start the next from nothing, as the tests do.
template <class T>
T& RunLocal() {
    static std::atomic<T*> instance;
    if (T* existing = instance.load(std::memory_order_acquire)) return *existing;

    const std::lock_guard lock(Detail::RunLocalMutex());
    if (!instance) {
        instance = new T();
        // It stays reachable while its destructor runs, for the threads that the destructor is joining.
        Detail::AtEndOfRun([] {
            delete instance.load();
            instance = nullptr;
        });
    }
    return *instance;
}

/// Destroys every run-local object, the newest first.
void EndRun();

}  // namespace Platform
