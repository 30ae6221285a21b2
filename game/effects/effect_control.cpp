/*
 * Keeps one inactive original for each effect name and plays pooled copies of it. Register loads a
 * template and files its clone under the root node, Prime puts a first instance into the pool, and
 * PlayPosEffect spawns from the original. InitEffectControl has to run before everything else,
 * because the loader and the root that it creates are used without a check.
 */
#include "game/effects/effect_control.h"

#include <algorithm>

#include "framework/core/log/log.h"
#include "game/effects/persist_across_scenes.h"
#include "platform/engine/scene/instance_pool.h"
#include "platform/engine/scene/template.h"

namespace Meridel::Game {

void EffectControl::InitEffectControl() {
    Log::i("InitEffectControl.");
    m_Loader = ResLoader::Allocate("EffectMgr");
    m_EffRoot = Node::Create("GameEffectRoot");
    m_EffRoot->setPosition(Vector3(5000));
    m_EffRoot->Add<PersistAcrossScenes>();
}

// Register gives null for a known name, so the limit counts only in the call that registers the
// effect; a later call with another limit changes nothing.
void EffectControl::GenEffWithPool(std::string_view effName, int limit) {
    if (const Ref<Node> original = Register(effName); original && limit > 0) Prime(*original, limit);
}

void EffectControl::PreLoadWithPool(std::string_view effName, int limit) {
    if (const Ref<Node> original = Register(effName)) Prime(*original, limit);
}

Ref<Node> EffectControl::Register(std::string_view effName) {
    if (effName.empty() || m_DictDynamicEffs.contains(effName)) return nullptr;
    Node& root = *m_EffRoot;
    const AssetPtr<Template> loaded = m_Loader->LoadSync<Template>(effName);
    if (!loaded) {
        Log::e("{0} not found", effName);
        return nullptr;
    }
    // The clone is switched off in place of the loaded template, which stays as it was.
    std::unique_ptr<Node> original = Clone(loaded->root());
    original->SetActive(false);
    original->setLocalPosition(Vector3(0));
    return m_DictDynamicEffs.emplace(effName, root.Adopt(std::move(original))).first->second;
}

// Spawning and despawning at once leaves an instance ready in the pool, so the first real use need
// not create one. If the spawn fails, the capacity is not set either.
void EffectControl::Prime(Node& original, int limit) {
    const Ref<Node> instance = InstancePool::Spawn(original, Vector3(0), FromEuler({0, 0, 0}), m_EffRoot.get());
    if (!instance) return;
    if (limit > 0) InstancePool::SetCapacity(original, limit);
    InstancePool::Despawn(*instance);
}

// A limit of 0 registers without priming. The map is searched afterwards because null from
// Register can mean either a failure or a known name. A name that failed is not remembered, so the
// next call tries to load it again.
Ref<Node> EffectControl::GetEffPrefab(std::string_view effName) {
    GenEffWithPool(effName, 0);
    const auto found = m_DictDynamicEffs.find(effName);
    return found == m_DictDynamicEffs.end() ? nullptr : found->second;
}

Ref<ParticleCtrller> EffectControl::PlayPosEffect(std::string_view effName, Vector3 position, bool isScale) {
    const Ref<Node> original = GetEffPrefab(effName);
    // It is in place before it wakes, so that no particle is born anywhere else.
    const Ref<Node> instance =
        original ? InstancePool::Spawn(*original, position, original->rotation(), m_EffRoot.get()) : nullptr;
    if (!instance) return nullptr;
    // An instance that comes back from the pool has its controller already, and only a new one may
    // need it added.
    const Ref<ParticleCtrller> controller = instance->GetOrAdd<ParticleCtrller>();
    if (isScale) instance->setLocalScale(Vector3(1));
    // Empty references are dropped first; the count then keeps a reused controller from being
    // listed twice.
    std::erase(m_LstPosEffs, Ref<ParticleCtrller>());
    if (std::ranges::count(m_LstPosEffs, controller) == 0) m_LstPosEffs.push_back(controller);
    return controller;
}

// The effect must carry a ParticleSystem on its own node. Clearing comes before the move, so that
// old particles do not show up at the new place.
void EffectControl::PlayParticleSystem(Node& effect, Vector3 position) {
    const Ref<ParticleSystem> particles = effect.Get<ParticleSystem>();
    particles->Clear();
    effect.SetParent(m_EffRoot.get());
    effect.setPosition(position);
    particles->Play();
}

}  // namespace Meridel::Game
