#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/core/actor/com.h"
#include "framework/core/event/event_system.h"

namespace Torvik {

/// A behaviour made of components, at most one of each class. It wakes, starts and destroys them from the last added
/// to the first; one that comes late catches up at once. Any hook may add and remove components.
class AbstractActor : public Behaviour {
public:
    /// A second component of a class is refused with a warning; it is given back all the same, and never woken.
    template <class T>
    T& AddCom() {
        auto com = std::make_unique<T>();
        T& made = *com;
        AddCom(std::move(com));
        return made;
    }

    /// Adds a T to the actor's node, and then to the actor.
    template <class T>
    T& AddMonoCom() {
        T& made = node().Add<T>();
        AddCom(made);
        return made;
    }

    void AddCom(std::unique_ptr<AbstractCom> com);
    void AddCom(AbstractMonoCom& com) { Admit(com, com); }

    /// The one of exactly that class, or null.
    [[nodiscard]] ICom* GetCom(const std::type_info& type) const;

    /// The last added that is a T.
    template <class T>
    [[nodiscard]] Ref<T> GetCom() const {
        for (auto member = m_ComponentList.rbegin(); member != m_ComponentList.rend(); ++member) {
            if (const Ref<T> found = member->object.As<T>()) return found;
        }
        return nullptr;
    }

    /// Destroys the component, if it is one of this actor's. Its memory stays until the end of the frame.
    void RemoveCom(ICom& com);

    template <class T>
    void RemoveCom() {
        if (const Ref<T> found = GetCom<T>()) RemoveCom(*found);
    }

    /// From the last added to the first.
    void ProcessAllCom(const Delegate<void(ICom&)>& process);

    /// The actor's own bus.
    EventSystem& eventSystem() { return m_EventSystem.GetOrAllocate(); }

    void Awake() final;
    void Start() final;
    void Update() final { UpdateComs(&ICom::OnComUpdate); }
    void LateUpdate() final;
    void OnDestroy() final;

protected:
    /// Before the components are woken.
    virtual void OnActorAwake() {}
    /// Before the components are started.
    virtual void OnActorStart() {}
    /// After the components have been destroyed.
    virtual void OnActorDestroy() {}
    virtual void OnAddCom(ICom& /*com*/) {}
    virtual void OnRemoveCom(ICom& /*com*/) {}

private:
    enum class Stage { New, Awake, Started };

    struct Member {
        /// Null once the component is gone, which can happen to a behaviour without the actor's knowing.
        Ref<Object> object;
        ICom* com;
        Stage stage = Stage::New;
    };

    void Admit(Object& object, ICom& com);
    Member* FindMember(const ICom& com);
    void Advance(ICom& com, Stage target);
    void AdvanceAll(Stage target);
    void UpdateComs(void (ICom::*hook)(float));

    Stage m_Stage = Stage::New;
    std::vector<Member> m_ComponentList;
    /// The plain components, by ascending order.
    std::vector<Ref<AbstractCom>> m_UpdateComList;
    /// The copy of that list which is being walked; a member, so that a frame allocates nothing.
    std::vector<Ref<AbstractCom>> m_Updating;
    std::vector<std::unique_ptr<AbstractCom>> m_Owned;
    Pooled<EventSystem> m_EventSystem;
};

}  // namespace Torvik
