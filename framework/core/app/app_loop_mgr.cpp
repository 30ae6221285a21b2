/*
 * Keeps callbacks in an immutable list that Add and Remove replace under a lock.
 */
#include "framework/core/app/app_loop_mgr.h"

#include <algorithm>

#include "framework/core/event/runner.h"

namespace Torvik {

void AppLoopMgr::Subscribers::Add(Action callback) {
    const std::lock_guard lock(m_Mutex);
    List list = *m_List;
    std::erase_if(list, [](const Action& each) { return !each; });
    list.push_back(std::move(callback));
    m_List = std::make_shared<const List>(std::move(list));
}

void AppLoopMgr::Subscribers::Remove(const Action& callback) {
    const std::lock_guard lock(m_Mutex);
    List list = *m_List;
    const auto found = std::find(list.rbegin(), list.rend(), callback);
    if (found == list.rend()) return;
    // base() points one past the match, hence std::prev. Removing A from A, B, A leaves A, B.
    list.erase(std::prev(found.base()));
    m_List = std::make_shared<const List>(std::move(list));
}

void AppLoopMgr::Subscribers::Call() {
    std::unique_lock lock(m_Mutex);
    const std::shared_ptr<const List> list = m_List;
    // Released before the calls, so that a callback may subscribe or unsubscribe without a
    // deadlock.
    lock.unlock();
    for (const Action& callback : *list) callback();
}

void AppLoopMgr::Update() {
    ERunner::Run(&Subscribers::Call, onUpdate);
}

}  // namespace Torvik
