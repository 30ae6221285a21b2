/*
 * Routes each request to the pool of the given name, and logs an error when there is none. Pools
 * enter either built here, with the group's parent and strategy, or ready-made, with their own.
 * Since a pool names its instances after itself, an instance can be returned without naming its
 * pool, provided nobody has renamed it.
 */
#include "framework/res/pool/game_object_pool_group.h"

#include "framework/core/log/log.h"

namespace Torvik {

bool GameObjectPoolGroup::CheckNameIsFree(std::string_view poolName) const {
    if (!HasPool(poolName)) return true;
    Log::w("Already Init GameObjectPool:{0}", poolName);
    return false;
}

void GameObjectPoolGroup::AddPool(const std::string& poolName, Ref<Node> prefab, int maxCount, int initCount) {
    if (!CheckNameIsFree(poolName)) return;
    m_PoolMap[poolName].InitPool(poolName, m_Parent, prefab, maxCount, initCount, m_Strategy);
}

void GameObjectPoolGroup::AddPool(GameObjectPool&& pool) {
    // A copy, because the pool that owns the name is moved from below.
    const std::string poolName = pool.poolName();
    if (CheckNameIsFree(poolName)) m_PoolMap.emplace(poolName, std::move(pool));
}

void GameObjectPoolGroup::RemovePool(std::string_view poolName, bool destroyPrefab) {
    const auto found = m_PoolMap.find(poolName);
    // The entry leaves the map before its nodes are destroyed, so the name is already free by
    // then.
    if (found != m_PoolMap.end()) m_PoolMap.extract(found).mapped().RemoveAllObject(true, destroyPrefab);
}

void GameObjectPoolGroup::RemoveAllPool(bool destroyPrefab) {
    for (auto& [name, pool] : std::exchange(m_PoolMap, {})) pool.RemoveAllObject(true, destroyPrefab);
}

Ref<Node> GameObjectPoolGroup::Allocate(std::string_view poolName) {
    if (const auto found = m_PoolMap.find(poolName); found != m_PoolMap.end()) return found->second.Allocate();
    Log::e("Allocate Not Find Pool:{0}", poolName);
    return nullptr;
}

void GameObjectPoolGroup::Recycle(std::string_view poolName, Ref<Node> instance) {
    if (const auto found = m_PoolMap.find(poolName); found != m_PoolMap.end()) return found->second.Recycle(instance);
    Log::e("Recycle Not Find Pool:{0}", poolName);
}

void GameObjectPoolGroup::Recycle(Ref<Node> instance) {
    // A null instance is ignored without a log line.
    if (instance) Recycle(instance->name(), instance);
}

}  // namespace Torvik
