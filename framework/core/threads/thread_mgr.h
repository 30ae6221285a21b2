#pragma once

#include "framework/core/singleton/mono_singleton.h"
#include "framework/core/threads/thread_handler.h"
#include "platform/base/core/signals.h"

namespace Torvik {

/// Runs what is posted to it on the main thread, once in each frame.
class MainThreadHandler final : public TMonoSingleton<MainThreadHandler>, public IThreadHandler {
public:
    static constexpr std::string_view kSingletonPath = "[App]/AppLoopMgr";

    void PostTask(std::shared_ptr<IThreadTask> task) override { m_TaskLoop.PostTask(std::move(task)); }
    void PostAction(Action action) override { m_TaskLoop.PostAction(std::move(action)); }
    void Dump() const {}

    void Update() override { m_TaskLoop.OnceLoop(); }
    void OnApplicationQuit() override { onQuit(); }

    /// The moment to stop the threads that post here.
    Signal<> onQuit;

private:
    TaskLoop m_TaskLoop;
};

/// The work thread and the main thread. Its first use belongs on the main thread. The work thread is joined when the
/// application quits, while all that it may use is still there.
class ThreadMgr final : public TSingleton<ThreadMgr> {
public:
    /// Only there to have the manager made early.
    void Init() const {}

    [[nodiscard]] IThreadHandler& workThread() { return m_WorkThread; }
    [[nodiscard]] IThreadHandler& mainThread() const { return *m_MainThread; }

    void OnSingletonInit() override {
        m_MainThread = MainThreadHandler::S();
        m_MainThread->onQuit.Add({this, [this] { m_WorkThread.Stop(); }});
    }

private:
    Ref<MainThreadHandler> m_MainThread;
    ThreadHandler m_WorkThread{"WorkThread"};
};

}  // namespace Torvik
