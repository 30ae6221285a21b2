#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/core/log/log.h"

namespace Torvik {

/// One way for an entity of the class T to behave.
template <class T>
class FSMState {
public:
    /// Shared, since a state may have itself replaced while it runs.
    using Ptr = std::shared_ptr<FSMState>;

    virtual ~FSMState() = default;

    /// The name of its class.
    [[nodiscard]] virtual std::string_view stateName() const = 0;
    virtual void Enter(T& /*entity*/) {}
    virtual void Execute(T& /*entity*/, float /*dt*/) {}
    virtual void Exit(T& /*entity*/) {}
    virtual void OnMsg(T& /*entity*/, int /*key*/, const Args& /*args*/) {}
};

template <class T>
class FSMStateTransition {
public:
    FSMStateTransition(std::string source, std::string target)
        : m_SourceStateName(std::move(source)), m_TargetStateName(std::move(target)) {}

    [[nodiscard]] const std::string& sourceStateName() const { return m_SourceStateName; }
    [[nodiscard]] const std::string& targetStateName() const { return m_TargetStateName; }

private:
    std::string m_SourceStateName;
    std::string m_TargetStateName;
};

/// Makes states by key, and keeps them for the next time unless told to create always.
template <class T>
class FSMStateFactory {
public:
    using StatePtr = typename FSMState<T>::Ptr;
    using StateCreator = Delegate<StatePtr()>;

    explicit FSMStateFactory(bool alwaysCreate) : m_AlwaysCreate(alwaysCreate) {}

    /// A key's second creator is an error in the log, and the first stays.
    void RegisterCreator(EnumValue key, StateCreator creator) {
        if (!creator) {
            Log::e("Can not register null State Creator.");
            return;
        }
        m_HasHadCreators = true;
        if (!m_CreatorMap.try_emplace(key.value(), std::move(creator)).second) {
            Log::e("State Creator Already Registered For: {0}", key);
        }
    }

    void UnRegisterCreator(EnumValue key) { m_CreatorMap.erase(key.value()); }

    /// A key's first state stays.
    void RegisterState(EnumValue key, StatePtr state) {
        if (state) m_StateCache.try_emplace(key.value(), std::move(state));
    }

    [[nodiscard]] StatePtr GetStateFromCache(int key) const {
        const auto found = m_StateCache.find(key);
        return found == m_StateCache.end() ? nullptr : found->second;
    }

    /// Null if it has none and can make none. A state that was forced is not kept.
    StatePtr GetState(EnumValue key, bool forceCreate = false) {
        if (forceCreate || m_AlwaysCreate) return Create(key);
        if (!m_StateCache.contains(key.value())) RegisterState(key, Create(key));
        return GetStateFromCache(key.value());
    }

private:
    StatePtr Create(EnumValue key) {
        if (const auto found = m_CreatorMap.find(key.value()); found != m_CreatorMap.end()) return found->second();
        if (m_HasHadCreators) Log::w("Not Find State Creator For: {0}", key);
        return nullptr;
    }

    bool m_AlwaysCreate;
    bool m_HasHadCreators = false;
    std::unordered_map<int, StatePtr> m_StateCache;
    std::unordered_map<int, StateCreator> m_CreatorMap;
};

}  // namespace Torvik
