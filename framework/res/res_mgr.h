#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/log/time_debugger.h"
#include "framework/core/singleton/mono_singleton.h"
#include "framework/res/res.h"

namespace Torvik {

/// Knows every resource by its exact name, runs their load routines, and sweeps those that nobody holds back into
/// their pools. A resource that it gives out is good until the next frame, or for as long as it is referenced.
class ResMgr final : public TMonoSingleton<ResMgr>, public IEnumeratorTaskMgr {
public:
    static constexpr std::string_view kSingletonPath = "[Tools]/ResMgr";
    static constexpr int kMaxCoroutineCount = 8;

    /// Reads the bundle configuration. Before that only the names with a prefix can be loaded.
    void InitResMgr();
    void ReloadABTable();

    /// Null when it is not registered and is not to be created, or cannot be.
    IRes* GetRes(std::string_view name, bool createNew = false);

    /// Null also for one of another kind.
    template <class T>
    [[nodiscard]] T* GetRes(std::string_view name) {
        return dynamic_cast<T*>(GetRes(name));
    }

    /// Loads nothing: null unless some loader has loaded that name and it is a T.
    template <class T>
    [[nodiscard]] AssetPtr<T> GetAsset(std::string_view name) {
        const IRes* res = GetRes(name);
        return res ? res->assetAs<T>() : nullptr;
    }

    [[nodiscard]] int totalResCount() const { return static_cast<int>(m_ResList.size()); }
    /// Has the next update sweep.
    void SetResMapDirty() { m_IsResMapDirty = true; }
    /// SetResMapDirty if there is a manager, which suits clean-up at the end of the run.
    static void RequestSweep();

    /// Tasks start in the order of posting, and kMaxCoroutineCount of them run at once.
    void PostIEnumeratorTask(IEnumeratorTask* task) override;
    /// Starts at once, outside the queue.
    void PostIEnumerator(Routine routine) { StartRoutine(std::move(routine)); }
    template <std::invocable MakeRoutine>
    void PostEnumeratorTask(MakeRoutine task) {
        PostIEnumerator(RunTask(std::move(task)));
    }

    TimeDebugger& timeDebugger() { return m_TimeDebugger; }
    /// Logs the bundles.
    void Dump() const;

    void Update() override;

private:
    /// Keeps the callback, and so what it has captured, until its routine ends.
    template <class MakeRoutine>
    static Routine RunTask(MakeRoutine task) {
        co_await task();
    }

    void RemoveUnusedRes();
    void StartQueuedTasks();
    void OnIEnumeratorTaskFinish();

    std::map<std::string, IRes*, std::less<>> m_ResDictionary;
    /// In the order of registration.
    std::vector<IRes*> m_ResList;
    bool m_IsResMapDirty = false;

    std::deque<IEnumeratorTask*> m_IEnumeratorTaskStack;
    int m_CurrentCoroutineCount = 0;
    bool m_IsStartingTasks = false;

    TimeDebugger m_TimeDebugger{"#Res"};
};

}  // namespace Torvik
