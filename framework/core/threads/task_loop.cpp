#include "framework/core/threads/task_loop.h"

#include <algorithm>
#include <iterator>

#include "framework/core/event/runner.h"

namespace Torvik {

void TaskLoop::PostTask(std::shared_ptr<IThreadTask> task) {
    const std::lock_guard lock(m_Lock);
    if (task) m_AddTaskList.push_back(std::move(task));
}

void TaskLoop::PostAction(Action action) {
    const std::lock_guard lock(m_Lock);
    m_AddActionList.push_back(std::move(action));
}

template <class Item, class IsFinished>
bool TaskLoop::Pass(std::vector<Item>& posted, std::vector<Item>& running, IsFinished run) {
    {
        const std::lock_guard lock(m_Lock);
        std::ranges::move(posted, std::back_inserter(running));
        posted.clear();
    }
    const bool hasWork = !running.empty();
    for (auto item = running.end(); item != running.begin();) {
        --item;
        bool finished = true;
        ERunner::Run([&] { finished = run(*item); });
        if (finished) item = running.erase(item);
    }
    return hasWork;
}

bool TaskLoop::OnceLoop() {
    const bool hadActions = OnceActionLoop();
    return OnceTaskLoop() || hadActions;
}

bool TaskLoop::OnceActionLoop() {
    return Pass(m_AddActionList, m_ActionList, [](const Action& action) {
        action();
        return true;
    });
}

bool TaskLoop::OnceTaskLoop() {
    return Pass(m_AddTaskList, m_TaskList, [](const auto& task) { return task->Execute(); });
}

}  // namespace Torvik
