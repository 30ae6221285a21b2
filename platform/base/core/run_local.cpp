#include "platform/base/core/run_local.h"

#include <vector>

namespace Platform {
namespace {

using Destroyer = void (*)();

std::vector<Destroyer>& Destroyers() {
    static std::vector<Destroyer> destroyers;
    return destroyers;
}

Destroyer TakeNewest() {
    const std::lock_guard lock(Detail::RunLocalMutex());
    if (Destroyers().empty()) return nullptr;
    const Destroyer newest = Destroyers().back();
    Destroyers().pop_back();
    return newest;
}

}  // namespace

std::recursive_mutex& Detail::RunLocalMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void Detail::AtEndOfRun(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void EndRun() {
    // One at a time: a destructor may bring back an object that has already gone.
    while (const Destroyer destroy = TakeNewest()) destroy();
}

}  // namespace Platform
