#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton/singleton.h"
#include "platform/engine/scene/node.h"

namespace Torvik {

/// Decides what waiting in a pool looks like.
class IGameObjectPoolStrategy {
public:
    virtual ~IGameObjectPoolStrategy() = default;

    /// Once, on the node under which the instances wait.
    virtual void ProcessContainer(Node& container) = 0;
    virtual void OnAllocate(Node& result) = 0;
    virtual void OnRecycle(Node& result) = 0;
};

/// The container is inactive, so an instance shows once its user has given it another parent.
class DefaultPoolStrategy final : public TSingleton<DefaultPoolStrategy>, public IGameObjectPoolStrategy {
public:
    void ProcessContainer(Node& container) override { container.SetActive(false); }
    void OnAllocate(Node&) override {}
    void OnRecycle(Node&) override {}
};

/// For the root of a pooled template.
class PoolObjectComponent : public Behaviour {
public:
    /// Whenever the instance is taken back, also if it is then destroyed for lack of room.
    virtual void OnReset2Cache() {}
};

/// Instances of one template, all made when the pool is set up.
class GameObjectPool {
public:
    GameObjectPool() = default;
    GameObjectPool(GameObjectPool&&) = default;
    GameObjectPool& operator=(GameObjectPool&&) = default;

    /// A `maxCount` of 0 or less means no limit. The template stays the caller's, and a strategy must outlive the
    /// pool. The container lives until RemoveAllObject, or as long as `parent` does.
    void InitPool(std::string poolName, Ref<Node> parent, Ref<Node> prefab, int maxCount, int initCount,
                  IGameObjectPoolStrategy* poolStrategy = nullptr);

    /// The instance that came back last; null when all are out.
    Ref<Node> Allocate();
    /// Destroys the instance if the cache is full.
    void Recycle(Ref<Node> instance);
    /// Destroys the cached instances, and with `destroySelf` their container.
    void RemoveAllObject(bool destroySelf, bool destroyPrefab);

    /// Also the name of its container and of its instances.
    [[nodiscard]] const std::string& poolName() const { return m_PoolName; }
    /// How many instances are cached.
    [[nodiscard]] int currentCount() const { return static_cast<int>(m_CacheStack.size()); }

    // For both, 0 or less means no limit.
    [[nodiscard]] int maxCacheCount() const { return m_MaxCount; }
    /// Instances beyond it stay under the container, and are not handed out again.
    void setMaxCacheCount(int count);
    [[nodiscard]] int maxCreateCount() const { return m_MaxCreateCount; }
    void setMaxCreateCount(int count) { m_MaxCreateCount = count; }

private:
    Ref<Node> CreateInstance();
    [[nodiscard]] IGameObjectPoolStrategy& strategy() const;

    std::string m_PoolName;
    Ref<Node> m_Root;
    Ref<Node> m_Prefab;
    int m_MaxCount = 10;
    int m_MaxCreateCount = -1;
    int m_CreateCount = 0;
    IGameObjectPoolStrategy* m_Strategy = nullptr;
    std::vector<Ref<Node>> m_CacheStack;
};

}  // namespace Torvik
