#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "framework/core/threads/task_loop.h"

namespace Torvik {

/// A thread of its own that runs what is posted, and sleeps while there is nothing. It starts with the handler, which
/// throws ThreadError if it cannot, and is joined with it. Of the other threads, only the handler's owner stops and
/// restarts it.
class ThreadHandler final : public IThreadHandler {
public:
    explicit ThreadHandler(std::string threadName);
    ThreadHandler(const ThreadHandler&) = delete;
    ThreadHandler& operator=(const ThreadHandler&) = delete;
    ~ThreadHandler() override { Stop(); }

    // While it is not running, both drop the work with a warning.
    void PostTask(std::shared_ptr<IThreadTask> task) override;
    void PostAction(Action action) override;

    [[nodiscard]] const std::string& threadName() const { return m_ThreadName; }
    [[nodiscard]] bool isRunning() const { return m_IsRunning; }
    void setIsRunning(bool running) { running ? Restart() : Stop(); }

    /// From another thread, returns once the thread has ended; from the thread itself, lets it end after this pass.
    void Stop();
    /// Has the thread run again. Asked from the thread itself, or before it has ended, the thread just goes on; a stop
    /// asked from another thread is not undone from inside. Throws ThreadError, and stays stopped, if the thread
    /// cannot be started.
    void Restart();

private:
    [[nodiscard]] bool AcceptsWork() const;
    [[nodiscard]] bool OnOwnThread() const;
    void Wake();
    void Loop();
    /// Whether to make another pass; when not, the loop is over.
    bool GoesOn();

    std::string m_ThreadName;
    TaskLoop m_TaskLoop;
    /// Guards the changes of the three flags, and the thread's choice to end.
    std::mutex m_StateLock;
    std::atomic<bool> m_IsRunning = true;
    /// A stop asked from another thread, which the thread itself does not undo.
    bool m_StopAsked = false;
    bool m_LoopEnded = false;
    /// Stays set until the thread next wants to sleep, so that it never sleeps through a post.
    std::atomic_flag m_ResetEvent;
    /// Last, so that the thread starts once the rest is made. The thread itself never touches it.
    std::jthread m_Thread;
};

}  // namespace Torvik
