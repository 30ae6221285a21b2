/*
 * One mutex guards the queue and the flags, and one condition variable wakes both the thread, for
 * a job or a stop, and those waiting for it to be idle.
 */
#include "platform/base/core/worker.h"

#include "platform/base/core/threads.h"
#include "platform/base/diagnostics/log_sink.h"

namespace Platform {

void Worker::Post(Action job) {
    const std::lock_guard lock(m_Mutex);
    if (m_Stopped) return;
    // Before the job is queued, so that nothing waits for a job that no thread will do.
    if (!m_Thread.joinable()) m_Thread = StartThread<std::thread>(&Worker::Run, this);
    m_Jobs.push_back(std::move(job));
    m_Changed.notify_all();
}

void Worker::WaitUntilIdle() {
    std::unique_lock lock(m_Mutex);
    // The running job has already left the queue, hence m_Busy. After Stop the queued jobs never
    // run, so they no longer count.
    m_Changed.wait(lock, [this] { return !m_Busy && (m_Jobs.empty() || m_Stopped); });
}

void Worker::Stop() {
    {
        const std::lock_guard lock(m_Mutex);
        m_Stopped = true;
        m_Changed.notify_all();
    }
    // Joined without the lock, which Run needs in order to return.
    if (m_Thread.joinable()) m_Thread.join();
    m_Jobs.clear();
}

void Worker::Run() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [this] { return m_Stopped || !m_Jobs.empty(); });
        if (m_Stopped) return;
        Action job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        m_Busy = true;
        lock.unlock();
        // The exchange empties job, so its closure is released before the lock is taken again.
        Guarded(std::exchange(job, nullptr));
        lock.lock();
        m_Busy = false;
        m_Changed.notify_all();
    }
}

}  // namespace Platform
