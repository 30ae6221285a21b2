#pragma once

#include <utility>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/base/core/run_local.h"

namespace Torvik {

/// Keeps the memory of lists that are made and dropped often. For the main thread.
template <class T>
class ListPool {
public:
    /// An empty list, with the room of the one that came back last.
    static std::vector<T> Allocate() {
        auto& cache = RunLocal<ListPool>().m_CacheStack;
        if (cache.empty()) return {};
        std::vector<T> list = std::move(cache.back());
        cache.pop_back();
        return list;
    }

    static void Recycle(std::vector<T>&& list) {
        list.clear();
        RunLocal<ListPool>().m_CacheStack.push_back(std::move(list));
    }

private:
    std::vector<std::vector<T>> m_CacheStack;
};

}  // namespace Torvik
