#pragma once

#include <utility>
#include <vector>

#include "game/prelude.h"
#include "platform/base/core/signals.h"
#include "platform/engine/scene/behaviour.h"

namespace Meridel::Game {

/// A behaviour that a template can bind to a SceneEvent.
class SceneEventListener : public Behaviour {
public:
    virtual void OnSceneEvent() = 0;
};

/// An event without arguments, as a field of a behaviour. A template binds it as it binds a SceneObjectEvent, with
/// `{"listeners": ["Path/Of/Node"]}`; those listeners are called before the ones that code has added.
class SceneEvent {
public:
    using Listener = Signal<>::Listener;

    void Describe(Fields& fields) { fields("listeners", m_Bound); }

    void AddListener(Listener listener) { m_Added.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) { m_Added.Remove(listener); }

    void Invoke() {
        for (const Ref<SceneEventListener>& listener : m_Bound) {
            if (listener) listener->OnSceneEvent();
        }
        m_Added();
    }

private:
    std::vector<Ref<SceneEventListener>> m_Bound;
    Signal<> m_Added;
};

}  // namespace Meridel::Game
