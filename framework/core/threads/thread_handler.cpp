#include "framework/core/threads/thread_handler.h"

#include "framework/core/log/log.h"
#include "platform/base/core/threads.h"

namespace Torvik {
namespace {

/// The handler whose loop runs on this thread.
thread_local const ThreadHandler* t_Looping = nullptr;

}  // namespace

ThreadHandler::ThreadHandler(std::string threadName)
    : m_ThreadName(std::move(threadName)), m_Thread(Platform::StartThread<std::jthread>(&ThreadHandler::Loop, this)) {}

void ThreadHandler::PostTask(std::shared_ptr<IThreadTask> task) {
    if (!AcceptsWork()) return;
    m_TaskLoop.PostTask(std::move(task));
    Wake();
}

void ThreadHandler::PostAction(Action action) {
    if (!AcceptsWork()) return;
    m_TaskLoop.PostAction(std::move(action));
    Wake();
}

void ThreadHandler::Stop() {
    const bool fromOutside = !OnOwnThread();
    {
        const std::lock_guard lock(m_StateLock);
        m_IsRunning = false;
        m_StopAsked = m_StopAsked || fromOutside;
    }
    if (!fromOutside) return;
    Wake();
    if (m_Thread.joinable()) m_Thread.join();
}

void ThreadHandler::Restart() {
    const bool fromOutside = !OnOwnThread();
    const std::lock_guard lock(m_StateLock);
    if (m_IsRunning || (m_StopAsked && !fromOutside)) return;
    // A thread that has ended its loop takes the lock no more, so it is joined under it. The new one waits for the
    // lock before its first pass, and so sees the flags that follow; if it cannot be started, nothing changes.
    if (m_LoopEnded) {
        if (m_Thread.joinable()) m_Thread.join();
        m_Thread = Platform::StartThread<std::jthread>(&ThreadHandler::Loop, this);
        m_LoopEnded = false;
    }
    // A thread that has not ended its loop yet sees the flag and goes on.
    m_IsRunning = true;
    m_StopAsked = false;
}

bool ThreadHandler::AcceptsWork() const {
    const bool running = m_IsRunning;
    if (!running) Log::w("Work Thread Not Start.");
    return running;
}

bool ThreadHandler::OnOwnThread() const {
    return t_Looping == this;
}

void ThreadHandler::Wake() {
    m_ResetEvent.test_and_set();
    m_ResetEvent.notify_one();
}

void ThreadHandler::Loop() {
    t_Looping = this;
    while (GoesOn()) {
        if (m_TaskLoop.OnceLoop()) continue;
        m_ResetEvent.wait(false);
        m_ResetEvent.clear();
    }
    t_Looping = nullptr;
}

bool ThreadHandler::GoesOn() {
    const std::lock_guard lock(m_StateLock);
    m_LoopEnded = !m_IsRunning;
    return !m_LoopEnded;
}

}  // namespace Torvik
