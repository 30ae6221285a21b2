#pragma once

#include <mutex>
#include <vector>

#include "framework/core/threads/thread_task.h"

namespace Torvik {

/// Work that any thread posts and one thread runs, newest first. What throws is logged and dropped, and what is posted
/// during a pass waits for the next. A pass tells whether it found anything to run.
class TaskLoop {
public:
    void PostTask(std::shared_ptr<IThreadTask> task);
    void PostAction(Action action);

    /// The actions, then the tasks.
    bool OnceLoop();
    bool OnceActionLoop();
    bool OnceTaskLoop();

private:
    template <class Item, class IsFinished>
    bool Pass(std::vector<Item>& posted, std::vector<Item>& running, IsFinished run);

    /// Guards the two lists of what has been posted.
    std::mutex m_Lock;
    std::vector<Action> m_AddActionList;
    std::vector<std::shared_ptr<IThreadTask>> m_AddTaskList;

    std::vector<Action> m_ActionList;
    std::vector<std::shared_ptr<IThreadTask>> m_TaskList;
};

}  // namespace Torvik
