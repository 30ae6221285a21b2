#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "framework/core/threads/task_loop.h"

namespace Torvik {

/// A thread of its own that runs what is posted, and sleeps while there is nothing.
class ThreadHandler final : public IThreadHandler {
public:
    explicit ThreadHandler(std::string threadName);
    ~ThreadHandler() override { Join(); }

    // While it is not running, both drop the work with a warning.
    void PostTask(std::shared_ptr<IThreadTask> task) override;
    void PostAction(Action action) override;

    [[nodiscard]] const std::string& threadName() const { return m_ThreadName; }
    [[nodiscard]] bool isRunning() const { return m_IsRunning; }
    /// False lets the thread end after its current pass. True starts it again, and is for the handler's owner alone.
    void setIsRunning(bool running);
    /// Stops the thread and waits for its end.
    void Join();

private:
    [[nodiscard]] bool AcceptsWork() const;
    void Wake();
    void Loop();

    std::string m_ThreadName;
    TaskLoop m_TaskLoop;
    std::atomic<bool> m_IsRunning = true;
    /// Stays set until the thread next wants to sleep, so that it never sleeps through a post.
    std::atomic_flag m_ResetEvent;
    std::thread m_Thread;
};

}  // namespace Torvik
