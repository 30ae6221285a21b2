/*
 * Gives callers one default group of object pools to address by name, and makes separate groups
 * and loose pools whose containers share this manager's node. The adding, allocating, recycling
 * and removing calls forward to m_Group. A pool from CreatePool is therefore unknown to them until
 * it is moved in through AddPool.
 */
#pragma once

#include "framework/core/singleton/mono_singleton.h"
#include "framework/res/pool/game_object_pool_group.h"

namespace Torvik {

/// The default group of pools, and a home for the containers of others.
class GameObjectPoolMgr final : public TMonoSingleton<GameObjectPoolMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[Tools]/PoolMgr";

    // Replaces the default-constructed group with one that has the node, so a pool added to
    // m_Group before this ran would be lost.
    void OnSingletonInit() override { m_Group = CreatePoolGroup(); }

    [[nodiscard]] GameObjectPoolGroup& group() { return m_Group; }
    [[nodiscard]] GameObjectPoolGroup CreatePoolGroup(IGameObjectPoolStrategy* strategy = nullptr) const {
        return GameObjectPoolGroup(node(), strategy);
    }

    /// A pool that is in no group.
    [[nodiscard]] GameObjectPool CreatePool(std::string poolName, Ref<Node> prefab, int maxCount, int initCount,
                                            IGameObjectPoolStrategy* strategy = nullptr) const {
        // Default construction takes no arguments, so InitPool has to supply name, node, prefab
        // and limits before the pool is handed out.
        GameObjectPool pool;
        pool.InitPool(std::move(poolName), node(), prefab, maxCount, initCount, strategy);
        return pool;
    }

    void AddPool(const std::string& poolName, Ref<Node> prefab, int maxCount, int initCount) {
        m_Group.AddPool(poolName, prefab, maxCount, initCount);
    }
    void AddPool(GameObjectPool&& pool) { m_Group.AddPool(std::move(pool)); }
    void RemovePool(std::string_view poolName, bool deletePrefab) { m_Group.RemovePool(poolName, deletePrefab); }
    void RemoveAllPool(bool deletePrefab) { m_Group.RemoveAllPool(deletePrefab); }
    Ref<Node> Allocate(std::string_view poolName) { return m_Group.Allocate(poolName); }
    void Recycle(std::string_view poolName, Ref<Node> instance) { m_Group.Recycle(poolName, instance); }
    void Recycle(Ref<Node> instance) { m_Group.Recycle(instance); }

private:
    GameObjectPoolGroup m_Group;
};

}  // namespace Torvik
