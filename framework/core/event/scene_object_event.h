#pragma once

#include <vector>

#include "framework/core/prelude.h"
#include "platform/base/core/signals.h"
#include "platform/engine/scene/node.h"

namespace Torvik {

/// A behaviour that a template can bind to a SceneObjectEvent.
class SceneObjectListener : public Behaviour {
public:
    virtual void OnSceneObjectEvent(Node& object) = 0;
};

/// An event about a node, as a field of a behaviour. A template binds it with `{"listeners": ["Path/Of/Node"]}`; those
/// listeners are called before the ones that code has added.
class SceneObjectEvent {
public:
    using Listener = Signal<Node&>::Listener;

    void Describe(Fields& fields) { fields("listeners", m_Bound); }

    void AddListener(Listener listener) { m_Added.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) { m_Added.Remove(listener); }

    void Invoke(Node& object) {
        for (const Ref<SceneObjectListener>& listener : m_Bound) {
            if (listener) listener->OnSceneObjectEvent(object);
        }
        m_Added(object);
    }

private:
    std::vector<Ref<SceneObjectListener>> m_Bound;
    Signal<Node&> m_Added;
};

}  // namespace Torvik
