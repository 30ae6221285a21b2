#pragma once

#include <memory>

#include "framework/core/logic/fsm_state.h"

namespace Torvik {

/// Runs an entity's current state, and beside it a global one. Any state may be null. The entity must outlive it.
template <class T>
class FSMStateMachine {
public:
    using StatePtr = typename FSMState<T>::Ptr;
    /// One factory may serve many machines.
    using FactoryPtr = std::shared_ptr<FSMStateFactory<T>>;

    explicit FSMStateMachine(T& entity) : m_Entity(&entity) {}
    virtual ~FSMStateMachine() = default;

    /// Forgets its states without leaving them.
    void ResetStateMachine(T& entity, FactoryPtr factory) {
        m_CurrentState = m_PreviousState = m_GlobalState = nullptr;
        m_StateFactory = std::move(factory);
        m_Entity = &entity;
    }

    [[nodiscard]] const StatePtr& currentState() const { return m_CurrentState; }
    [[nodiscard]] const StatePtr& previousState() const { return m_PreviousState; }
    [[nodiscard]] const StatePtr& globalState() const { return m_GlobalState; }
    [[nodiscard]] const FactoryPtr& stateFactory() const { return m_StateFactory; }
    void setStateFactory(FactoryPtr factory) { m_StateFactory = std::move(factory); }
    [[nodiscard]] bool isRunning() const { return m_IsRunning; }
    void setIsRunning(bool running) { m_IsRunning = running; }

    /// The state that is current already is not entered again.
    void SetCurrentState(StatePtr state) {
        if (state == m_CurrentState) {
            Log::i("Change To SameState!");
            return;
        }
        if (const StatePtr leaving = m_CurrentState) {
            leaving->Exit(entity());
            m_PreviousState = leaving;
        }
        m_CurrentState = state;
        if (state) state->Enter(entity());
        OnCurrentStateChange();
        OnPreviousStateChange();
    }

    /// The state that is global already is left and entered again.
    void SetGlobalState(StatePtr state) {
        if (const StatePtr leaving = m_GlobalState) leaving->Exit(entity());
        m_GlobalState = state;
        if (state) state->Enter(entity());
        OnGlobalStateChange();
    }

    void RevertToPreviousState() { SetCurrentState(m_PreviousState); }

    void UpdateState(float dt) {
        if (!m_IsRunning) return;
        if (const StatePtr global = m_GlobalState) global->Execute(entity(), dt);
        if (const StatePtr current = m_CurrentState) current->Execute(entity(), dt);
    }

    StatePtr GetStateFromFactory(EnumValue key, bool forceCreate = false) {
        return m_StateFactory ? m_StateFactory->GetState(key, forceCreate) : nullptr;
    }

    void SetCurrentStateByID(EnumValue key, bool forceCreate = false) {
        if (StatePtr state = GetStateFromFactory(key, forceCreate)) {
            SetCurrentState(std::move(state));
        } else {
            Log::w("Not Find State By ID:{0}", key);
        }
    }

    void SetGlobalStateByID(EnumValue key, bool forceCreate = false) {
        if (StatePtr state = GetStateFromFactory(key, forceCreate)) SetGlobalState(std::move(state));
    }

    /// A kind of machine decides which of its states hear it.
    virtual void SendMsg(int /*key*/, const Args& /*args*/) {}

protected:
    [[nodiscard]] T& entity() const { return *m_Entity; }

    virtual void OnGlobalStateChange() {}
    virtual void OnCurrentStateChange() {}
    virtual void OnPreviousStateChange() {}

private:
    T* m_Entity;
    StatePtr m_CurrentState;
    StatePtr m_PreviousState;
    StatePtr m_GlobalState;
    FactoryPtr m_StateFactory;
    bool m_IsRunning = true;
};

}  // namespace Torvik
