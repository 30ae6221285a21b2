#pragma once

#include <string>
#include <vector>

#include "framework/core/pool/object_pool.h"
#include "platform/engine/scene/node.h"

namespace Torvik {

/// Notes the sizes of pools, for debugging.
class ObjectPoolObserver final : public Behaviour {
public:
    struct Observed {
        std::string name;
        const CountObserverAble* pool;
        int count;
    };

    /// `pool` must outlive the observer.
    void AddObserverObject(std::string name, const CountObserverAble& pool) {
        m_Observed.push_back({std::move(name), &pool, pool.currentCount()});
    }

    /// Reads every count again.
    void UpdateState() {
        for (Observed& each : m_Observed) each.count = each.pool->currentCount();
    }

    [[nodiscard]] const std::vector<Observed>& observed() const { return m_Observed; }

private:
    std::vector<Observed> m_Observed;
};

}  // namespace Torvik
