#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/base/core/delegate.h"

namespace Platform {

/// A thread that does jobs one after another. It starts with the first job; an exception from a job is logged.
class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() { Stop(); }

    /// From any thread. Does nothing after Stop. Throws ThreadError, and queues nothing, if the thread cannot be
    /// started.
    void Post(Action job);
    /// Returns once every job posted so far is done.
    void WaitUntilIdle();
    /// Lets the running job end, forgets the others and joins the thread.
    void Stop();

private:
    void Run();

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<Action> m_Jobs;
    bool m_Busy = false;
    bool m_Stopped = false;
    std::thread m_Thread;
};

}  // namespace Platform
