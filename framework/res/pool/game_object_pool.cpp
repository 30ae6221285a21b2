/*
 * Keeps ready-made copies of a template and lends them out, last in, first out. InitPool must come
 * first: it makes the container and fills the cache by passing new instances through Recycle.
 * Allocate only takes from that cache and never makes an instance, so an empty cache gives null.
 * The strategy is told of each handover, and the PoolObjectComponent of each return.
 */
#include "framework/res/pool/game_object_pool.h"

#include <algorithm>

#include "framework/core/log/log.h"
#include "platform/engine/scene/clone.h"
#include "platform/engine/scene/world.h"

namespace Torvik {
namespace {

void ResetInstance(const Node& instance) {
    if (const auto component = instance.Get<PoolObjectComponent>()) component->OnReset2Cache();
}

void DestroyAndForget(Ref<Node>& held) {
    if (const Ref<Node> node = std::exchange(held, nullptr)) node->Destroy();
}

bool IsInScene(Ref<Node> node) {
    bool found = false;
    World::S().ForEachNode([&](const Node& each) { found |= node == &each; }, Search::IncludeInactive);
    return found;
}

}  // namespace

void GameObjectPool::InitPool(std::string poolName, Ref<Node> parent, Ref<Node> prefab, int maxCount, int initCount,
                              IGameObjectPoolStrategy* poolStrategy) {
    // The template doubles as the mark of a pool that is set up. A null template leaves the pool
    // untouched, so InitPool can be called again.
    if (m_Prefab) return Log::e("Already Init GameObjectPool.");
    if (!prefab) return;

    m_PoolName = std::move(poolName);
    m_Strategy = poolStrategy;
    m_Root = Node::Create(m_PoolName);
    m_Root->SetParent(parent.get());
    strategy().ProcessContainer(*m_Root);
    m_Prefab = prefab;

    m_MaxCount = maxCount;
    // Without this, Recycle would destroy the surplus at once: 20 wanted with room for 10 makes
    // just 10.
    if (maxCount > 0) initCount = std::min(initCount, maxCount);
    // Once the creation limit is reached CreateInstance returns null, which Recycle ignores.
    for (int i = 0; i < initCount; ++i) Recycle(CreateInstance());
}

Ref<Node> GameObjectPool::CreateInstance() {
    // The count never goes down, so the limit covers instances made over the pool's whole life,
    // including destroyed ones.
    if (m_MaxCreateCount > 0 && m_CreateCount >= m_MaxCreateCount) return nullptr;
    ++m_CreateCount;
    Node& instance = Instantiate(*m_Prefab, m_Prefab->position(), m_Prefab->rotation(), m_Root.get());
    // The container has just been made, and has the world's scale.
    instance.setLocalScale(m_Prefab->lossyScale());
    instance.setName(m_PoolName);
    return instance;
}

Ref<Node> GameObjectPool::Allocate() {
    if (m_CacheStack.empty()) {
        if (!m_Prefab) Log::e("GameObjectPool Not Init With Prefab.");
        return nullptr;
    }
    const Ref<Node> instance = m_CacheStack.back();
    m_CacheStack.pop_back();
    if (instance) strategy().OnAllocate(*instance);
    return instance;
}

void GameObjectPool::Recycle(Ref<Node> instance) {
    if (!instance) return;
    if (m_MaxCount > 0 && currentCount() >= m_MaxCount) {
        ResetInstance(*instance);
        return DestroyAndForget(instance);
    }
    instance->SetParent(m_Root.get());
    strategy().OnRecycle(*instance);
    m_CacheStack.push_back(instance);
    // Comes last, so the component's hook runs when the instance is already under the container
    // and in the cache.
    ResetInstance(*instance);
}

void GameObjectPool::RemoveAllObject(bool destroySelf, bool destroyPrefab) {
    if (destroyPrefab) {
        // The nodes of a Template go with their asset.
        if (IsInScene(m_Prefab)) m_Prefab->Destroy();
        // Also lets InitPool set the pool up again.
        m_Prefab = nullptr;
    }
    if (destroySelf) DestroyAndForget(m_Root);
    for (Ref<Node>& instance : std::exchange(m_CacheStack, {})) DestroyAndForget(instance);
}

void GameObjectPool::setMaxCacheCount(int count) {
    m_MaxCount = count;
    // Cuts from the end, where the latest returns are: 8 cached with a new limit of 5 drops the
    // last three.
    if (count > 0 && currentCount() > count) m_CacheStack.resize(static_cast<std::size_t>(count));
}

IGameObjectPoolStrategy& GameObjectPool::strategy() const {
    return m_Strategy ? *m_Strategy : DefaultPoolStrategy::S();
}

}  // namespace Torvik
