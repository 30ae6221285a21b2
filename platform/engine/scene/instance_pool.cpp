/*
 * Hands out copies of a template node and takes them back for reuse, with one pool per original.
 * Spawn takes an idle copy or makes a new one, places it and then switches it on; Despawn switches
 * it off and parks it under an inactive shelf node. A Membership behaviour on the copy leads
 * Despawn back to its pool.
 */
#include "platform/engine/scene/instance_pool.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/scene/clone.h"
#include "platform/engine/scene/world.h"

namespace Platform::InstancePool {
namespace {

struct Pool {
    std::vector<Ref<Node>> all;
    std::vector<Ref<Node>> idle;
    int capacity = 0;
};

/// Tells an instance's pool.
struct Membership final : Behaviour {
    explicit Membership(Pool& owner) : pool(owner) {}

    // Pools live in an unordered_map, whose elements keep their address when it grows, so this
    // reference holds as more originals get a pool.
    Pool& pool;
    bool isIdle = false;
};

struct Pools {
    std::unordered_map<std::uint64_t, Pool> byOriginal;
    Ref<Node> shelf;
};

Pool& PoolOf(const Node& original) {
    return RunLocal<Pools>().byOriginal[original.objectId().number()];
}

/// Idle instances wait here, where no scene change and no former parent destroys them.
Node& Shelf() {
    Ref<Node>& shelf = RunLocal<Pools>().shelf;
    if (!shelf) {
        shelf = Node::Create("[InstancePool]");
        shelf->SetActive(false);
        shelf->KeepAcrossScenes();
    }
    return *shelf;
}

Ref<Node> TakeIdleOrNew(Node& original) {
    Pool& pool = PoolOf(original);
    while (!pool.idle.empty()) {
        const Ref<Node> idle = pool.idle.back();
        pool.idle.pop_back();
        if (idle) return idle;
    }
    // Destroyed copies must not count: with a capacity of 3 and three entries of which one is
    // null, two remain and a new copy may be made.
    std::erase(pool.all, Ref<Node>());
    if (pool.capacity > 0 && std::ssize(pool.all) >= pool.capacity) return nullptr;
    Node& made = Instantiate(original, &Shelf());
    // Switched off by itself, so that leaving the inactive shelf does not wake it before SpawnAnd
    // has placed it.
    made.SetActive(false);
    made.Add<Membership>(pool);
    return pool.all.emplace_back(made);
}

template <class Adjust>
Ref<Node> SpawnAnd(Node& original, Node* parent, Adjust adjust) {
    const Ref<Node> instance = TakeIdleOrNew(original);
    if (!instance) return nullptr;
    instance->Get<Membership>()->isIdle = false;
    instance->SetParent(parent ? parent : &World::S().activeScene(), Keep::Local);
    instance->setLocalPosition(original.localPosition());
    instance->setLocalRotation(original.localRotation());
    instance->setLocalScale(original.localScale());
    adjust(*instance);
    instance->SetActive(true);
    return instance;
}

}  // namespace

Ref<Node> Spawn(Node& original, Node* parent) {
    return SpawnAnd(original, parent, [](Node&) {});
}

Ref<Node> Spawn(Node& original, Vector3 position, Quaternion rotation, Node* parent) {
    return SpawnAnd(original, parent, [&](Node& instance) {
        instance.setPosition(position);
        instance.setRotation(rotation);
    });
}

void Despawn(Node& instance) {
    const Ref<Membership> membership = instance.Get<Membership>();
    if (!membership) return instance.Destroy();
    // A second call stops here; otherwise the node would be in the idle list twice and go to two
    // users.
    if (std::exchange(membership->isIdle, true)) return;
    Pool& pool = membership->pool;
    instance.SetActive(false);
    instance.SetParent(&Shelf(), Keep::Local);
    pool.idle.emplace_back(instance);
}

// Lowering the limit destroys nothing, and idle copies are still handed out; it only holds back
// new ones.
void SetCapacity(Node& original, int capacity) {
    PoolOf(original).capacity = capacity;
}

}  // namespace Platform::InstancePool
