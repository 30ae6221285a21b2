/*
 * Takes components through waking, starting, updating and destruction while their hooks may change
 * the very list being walked. Admit registers a component and brings it to the actor's stage;
 * Awake and Start raise the rest through AdvanceAll. A removed component leaves a null Ref in its
 * entry, swept at the next Admit, and its memory is released in LateUpdate.
 */
#include "framework/core/actor/abstract_actor.h"

#include <algorithm>

#include "framework/core/log/log.h"
#include "platform/engine/game_time.h"

namespace Torvik {

void AbstractActor::AddCom(std::unique_ptr<AbstractCom> com) {
    if (!com) return;
    // Owned before it is admitted, so that even a refused duplicate outlives this call and the
    // reference AddCom<T> returns stays valid.
    AbstractCom& owned = *m_Owned.emplace_back(std::move(com));
    Admit(owned, owned);
}

void AbstractActor::Admit(Object& object, ICom& com) {
    if (GetCom(typeid(com))) {
        Log::w("Already Add Component:{0}", node().name());
        return;
    }
    std::erase_if(m_ComponentList, [](const Member& member) { return !member.object; });
    m_ComponentList.push_back({object, &com});
    if (auto* plain = dynamic_cast<AbstractCom*>(&com)) {
        // Null entries must go before the sort, which dereferences each one.
        std::erase(m_UpdateComList, Ref<AbstractCom>());
        m_UpdateComList.emplace_back(plain);
        // The list is walked from its back. A(100), B(0) and C(100), added in that order, are
        // sorted to B, A, C and updated as C, A, B.
        std::ranges::stable_sort(m_UpdateComList, {}, [](const auto& each) { return each->comOrder(); });
    }
    OnAddCom(com);
    Advance(com, m_Stage);
}

ICom* AbstractActor::GetCom(const std::type_info& type) const {
    for (const Member& member : m_ComponentList) {
        if (member.object && typeid(*member.com) == type) return member.com;
    }
    return nullptr;
}

AbstractActor::Member* AbstractActor::FindMember(const ICom& com) {
    for (Member& member : m_ComponentList) {
        if (member.object && member.com == &com) return &member;
    }
    return nullptr;
}

void AbstractActor::RemoveCom(ICom& com) {
    Member* member = FindMember(com);
    if (!member) return;
    // Cleared before the hooks run, so that a nested removal of the same component finds no member
    // and stops.
    member->object = nullptr;
    std::erase_if(m_UpdateComList, [&com](const auto& each) { return each.get() == &com; });
    OnRemoveCom(com);
    com.DestroyCom();
}

void AbstractActor::ProcessAllCom(const Delegate<void(ICom&)>& process) {
    const std::vector<Member> members = m_ComponentList;
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (member->object) process(*member->com);
    }
}

void AbstractActor::Advance(ICom& com, Stage target) {
    // Each hook may move the list, or take the component out of it.
    for (Member* member = FindMember(com); member && member->stage < target; member = FindMember(com)) {
        if (member->stage == Stage::New) {
            // The stage is raised before the hook, so a hook that leads back here cannot run
            // twice.
            member->stage = Stage::Awake;
            com.AwakeCom(*this);
        } else {
            member->stage = Stage::Started;
            com.OnComStart();
        }
    }
}

void AbstractActor::AdvanceAll(Stage target) {
    const auto isBehind = [target](const Member& member) { return member.object && member.stage < target; };
    while (true) {
        // Searched afresh after every advance, since a hook may have changed the list.
        const auto last = std::find_if(m_ComponentList.rbegin(), m_ComponentList.rend(), isBehind);
        if (last == m_ComponentList.rend()) break;
        Advance(*last->com, target);
    }
    // Set only after the loop: a component added by a hook meanwhile is left behind by Admit, and
    // the next search picks it up.
    m_Stage = target;
}

void AbstractActor::Awake() {
    for (const Ref<AbstractMonoCom>& com : node().GetAll<AbstractMonoCom>()) {
        if (com && !FindMember(*com)) AddCom(*com);
    }
    OnActorAwake();
    AdvanceAll(Stage::Awake);
}

void AbstractActor::Start() {
    OnActorStart();
    AdvanceAll(Stage::Started);
}

void AbstractActor::UpdateComs(void (ICom::*hook)(float)) {
    m_Updating = m_UpdateComList;
    for (auto com = m_Updating.rbegin(); com != m_Updating.rend(); ++com) {
        if (ICom* living = com->get()) (living->*hook)(Time::deltaTime());
    }
}

void AbstractActor::LateUpdate() {
    UpdateComs(&ICom::OnComLateUpdate);
    std::erase_if(m_Owned, [](const auto& com) { return !com->isAlive(); });
}

void AbstractActor::OnDestroy() {
    m_UpdateComList.clear();
    while (!m_ComponentList.empty()) {
        const Member last = m_ComponentList.back();
        m_ComponentList.pop_back();
        // Already popped, so a component that a destroy hook adds is destroyed by the same loop.
        if (last.object) last.com->DestroyCom();
    }
    OnActorDestroy();
    m_EventSystem.reset();
}

}  // namespace Torvik
