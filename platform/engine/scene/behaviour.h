#pragma once

#include <array>
#include <concepts>
#include <memory>

#include "platform/base/core/object.h"
#include "platform/base/values/fields.h"
#include "platform/engine/scene/routine.h"

namespace Platform {

class Node;

/// What stays the same when a node gets a new parent.
enum class Keep { World, Local };

/// The hooks that run again and again.
enum class Hook { FixedUpdate, Update, LateUpdate };

/// A piece of a node's logic or look. The engine calls the hooks; an exception from one is logged and the frame goes
/// on. Include node.h to use it: a behaviour is made by Node::Add or comes with a template.
class Behaviour : public Object {
public:
    using Maker = std::unique_ptr<Behaviour> (*)();

    /// The fields that a template sets and a clone copies.
    virtual void Describe(Fields&) {}
    /// All fields of the whole template or clone have been set. Nothing of it is awake yet, and it may never be.
    virtual void OnFieldsLoaded() {}
    /// The node has a new parent. Also called while the node is inactive.
    virtual void OnParentChanged(Keep) {}

    /// Once, when the node is first active.
    virtual void Awake() {}
    /// Whenever it becomes both enabled and active.
    virtual void OnEnable() {}
    /// Once, at the start of its first frame.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// A collider of `other` has entered a trigger of this node, or the other way round.
    virtual void OnContact(Node& /*other*/) {}
    virtual void OnDisable() {}
    /// Once, and only if it has been awake. Its node and the node's subtree are still whole.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    [[nodiscard]] Node& node() const { return *m_Node; }
    [[nodiscard]] bool enabled() const { return m_Enabled; }
    void setEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const { return m_Running; }

    /// Takes it off its node at once. Its memory stays until the end of the frame.
    void Destroy();

    /// Runs `routine` to its first wait. It ends when this behaviour is destroyed or its node deactivated; on an
    /// inactive node it does not start, which is an error in the log.
    Ref<RunningRoutine> StartRoutine(Routine routine);
    void StopAllRoutines();

    /// A T that knows how to make its like, and which hooks are worth calling on it.
    template <class T, class... Arguments>
    static std::unique_ptr<Behaviour> Make(Arguments&&... arguments) {
        std::unique_ptr<Behaviour> made = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        if constexpr (std::default_initializable<T>) made->m_Maker = &Make<T>;
        using Inherited = void (Behaviour::*)();
        // clang-format off
        made->m_Hooks = {!requires { { &T::FixedUpdate } -> std::same_as<Inherited>; },
                         !requires { { &T::Update } -> std::same_as<Inherited>; },
                         !requires { { &T::LateUpdate } -> std::same_as<Inherited>; }};
// clang-format on
return made;
}  // namespace Platform

/// A new behaviour of the same class with default fields; null for a class that needs arguments.
[[nodiscard]] std::unique_ptr<Behaviour> MakeBlank() const {
    return m_Maker ? m_Maker() : nullptr;
}
/// Describe, and the switch that every behaviour has.
void DescribeAll(Fields& fields);

private:
friend class Node;
friend class World;

/// Wakes, enables or disables it, as its node and its switch now ask.
void Refresh();
void RunDestroyHooks();

Node* m_Node = nullptr;
Maker m_Maker = nullptr;
std::array<bool, 3> m_Hooks{};
bool m_Enabled = true;
bool m_Awake = false;
bool m_Running = false;
bool m_Started = false;
bool m_Dying = false;
bool m_HasRoutines = false;
}
;

}  // namespace Platform
