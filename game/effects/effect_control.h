#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton/mono_singleton.h"
#include "framework/res/res_loader.h"
#include "game/effects/particle_ctrller.h"

namespace Meridel::Game {

/// The effect templates by name. Their instances come from the instance pool.
class EffectControl final : public TMonoSingleton<EffectControl> {
public:
    static constexpr std::string_view kSingletonName = "EffectControl";

    void InitEffectControl();

    /// Registers a template. A `limit` above 0 also makes its first instance and caps their number.
    void GenEffWithPool(std::string_view effName, int limit);
    /// The same, but it always makes the first instance.
    void PreLoadWithPool(std::string_view effName, int limit);
    /// The inactive original to spawn from; null, with an error in the log, when there is no such template.
    Ref<Node> GetEffPrefab(std::string_view effName);

    /// Plays an instance that returns to the pool by itself. `isScale` resets its scale to 1.
    Ref<ParticleCtrller> PlayPosEffect(std::string_view effName, Vector3 position, bool isScale);
    /// Moves an effect that exists already to `position` and plays it afresh.
    void PlayParticleSystem(Node& effect, Vector3 position);

private:
    /// Null also for a name that is registered already.
    Ref<Node> Register(std::string_view effName);
    void Prime(Node& original, int limit);

    Pooled<ResLoader> m_Loader;
    std::map<std::string, Ref<Node>, std::less<>> m_DictDynamicEffs;
    std::vector<Ref<ParticleCtrller>> m_LstPosEffs;
    Ref<Node> m_EffRoot;
};

}  // namespace Meridel::Game
