#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/res/pool/game_object_pool.h"

namespace Torvik {

/// Pools by name.
class GameObjectPoolGroup {
public:
    /// The pools that it makes have their containers under `parent`, and `strategy`, which must outlive them.
    explicit GameObjectPoolGroup(Ref<Node> parent = nullptr, IGameObjectPoolStrategy* strategy = nullptr)
        : m_Parent(parent), m_Strategy(strategy) {}

    [[nodiscard]] bool HasPool(std::string_view name) const { return m_PoolMap.contains(name); }
    /// A name that is taken is a warning, and its pool stays.
    void AddPool(const std::string& poolName, Ref<Node> prefab, int maxCount, int initCount);
    /// Takes the pool over, unless its name is taken.
    void AddPool(GameObjectPool&& pool);
    void RemovePool(std::string_view poolName, bool destroyPrefab);
    void RemoveAllPool(bool destroyPrefab);

    Ref<Node> Allocate(std::string_view poolName);
    void Recycle(std::string_view poolName, Ref<Node> instance);
    /// Into the pool that has the instance's name.
    void Recycle(Ref<Node> instance);

private:
    [[nodiscard]] bool CheckNameIsFree(std::string_view poolName) const;

    Ref<Node> m_Parent;
    IGameObjectPoolStrategy* m_Strategy;
    std::map<std::string, GameObjectPool, std::less<>> m_PoolMap;
};

}  // namespace Torvik
