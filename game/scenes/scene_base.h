#pragma once

#include "game/prelude.h"
#include "platform/base/values/value.h"
#include "platform/engine/scene/node.h"

namespace Meridel::Game {

/// A member's name is its scene's name.
enum class SceneEnum { Boots, Home };

EnumMembers MembersOf(SceneEnum);

/// The behaviour that stands in a scene and runs it.
class ISceneCtrller : public Behaviour {};

/// The logic of a scene, which exists whether the scene is loaded or not.
class ISceneBase {
public:
    virtual ~ISceneBase() = default;

    virtual void OnSceneCtrllerInited(ISceneCtrller& /*ctrller*/) {}
    virtual void OnSceneLoaded(const Args& args) = 0;
    virtual void OnSceneReset() {}
    virtual void OnSceneTick(float /*deltaTime*/) {}
    /// The scene is about to be left.
    virtual void OnSceneClean() {}
};

/// A piece of play that lives as long as its scene.
class IGameModule {
public:
    virtual ~IGameModule() = default;

    virtual void Init(ISceneCtrller& ctrller) = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Clean() = 0;
    virtual void RegisterEvts() = 0;
    virtual void UnRegisterEvts() = 0;
};

}  // namespace Meridel::Game
