/*
 * Binds components to their actor and ends them.
 */
#include "framework/core/actor/com.h"

#include "framework/core/actor/abstract_actor.h"

namespace Torvik {

Ref<AbstractActor> ICom::actor() const {
    return m_Actor.As<AbstractActor>();
}

void ICom::AwakeCom(AbstractActor& owner) {
    // Set before the hooks, and cleared after OnComDestroy, so that actor() works in all of them.
    m_Actor = owner;
    OnActorBind(owner);
    OnComAwake();
}

void ICom::DestroyCom() {
    OnComDestroy();
    m_Actor = nullptr;
}

void AbstractCom::DestroyCom() {
    ICom::DestroyCom();
    // Last, since this makes the actor's LateUpdate free the object.
    Expire();
}

void AbstractMonoCom::OnComUpdate(float /*dt*/) {
    throw std::logic_error("A behaviour is updated by the engine, not by its actor");
}

void AbstractMonoCom::OnComLateUpdate(float dt) {
    OnComUpdate(dt);
}

void AbstractMonoCom::DestroyCom() {
    ICom::DestroyCom();
    Destroy();
}

}  // namespace Torvik
