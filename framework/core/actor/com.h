#pragma once

#include <string_view>

#include "framework/core/prelude.h"
#include "platform/engine/scene/node.h"

namespace Torvik {

class AbstractActor;

/// Components of a higher order are updated earlier.
namespace ComOrderDefine {
inline constexpr int FIRST = 0;
inline constexpr int DEFAULT = 100;
inline constexpr int LAST = 9999;
}  // namespace ComOrderDefine

/// A component of an actor: an AbstractCom or an AbstractMonoCom. It is woken once, then started once.
class ICom {
public:
    virtual ~ICom() = default;

    /// Null before it is woken and after it is destroyed.
    [[nodiscard]] Ref<AbstractActor> actor() const;
    [[nodiscard]] virtual int comOrder() const { return ComOrderDefine::DEFAULT; }

    void AwakeCom(AbstractActor& owner);
    virtual void OnComStart() {}
    virtual void OnComEnable() {}
    virtual void OnComUpdate(float /*dt*/) {}
    virtual void OnComLateUpdate(float /*dt*/) {}
    virtual void OnComDisable() {}
    /// Turns every Ref to it null.
    virtual void DestroyCom();

protected:
    virtual void OnActorBind(AbstractActor& /*actor*/) {}
    virtual void OnComAwake() {}
    virtual void OnComDestroy() {}

private:
    Ref<Behaviour> m_Actor;
};

/// A plain component, which its actor owns and updates.
class AbstractCom : public Object, public ICom {
public:
    void DestroyCom() final;
};

/// A component that is a behaviour on its actor's node, and is updated by the engine like any other.
class AbstractMonoCom : public Behaviour, public ICom {
public:
    // Both throw std::logic_error.
    void OnComUpdate(float dt) final;
    void OnComLateUpdate(float dt) final;
    void DestroyCom() final;
};

/// A component that an AbstractModuleMgr can find by name.
class IModule {
public:
    virtual ~IModule() = default;

    /// The name of its class.
    [[nodiscard]] virtual std::string_view moduleName() const = 0;
};

class AbstractModule : public AbstractCom, public IModule {};
class AbstractMonoModule : public AbstractMonoCom, public IModule {};

}  // namespace Torvik
