#include "framework/core/threads/thread_handler.h"

#include "framework/core/log/log.h"

namespace Torvik {

ThreadHandler::ThreadHandler(std::string threadName)
    : m_ThreadName(std::move(threadName)), m_Thread(&ThreadHandler::Loop, this) {}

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

void ThreadHandler::setIsRunning(bool running) {
    if (!running) {
        m_IsRunning = false;
        Wake();
    } else if (!m_IsRunning) {
        Join();
        m_IsRunning = true;
        m_Thread = std::thread(&ThreadHandler::Loop, this);
    }
}

void ThreadHandler::Join() {
    setIsRunning(false);
    if (m_Thread.joinable()) m_Thread.join();
}

bool ThreadHandler::AcceptsWork() const {
    const bool running = m_IsRunning;
    if (!running) Log::w("Work Thread Not Start.");
    return running;
}

void ThreadHandler::Wake() {
    m_ResetEvent.test_and_set();
    m_ResetEvent.notify_one();
}

void ThreadHandler::Loop() {
    while (m_IsRunning) {
        if (m_TaskLoop.OnceLoop()) continue;
        m_ResetEvent.wait(false);
        m_ResetEvent.clear();
    }
}

}  // namespace Torvik
