/*
 * Keeps the registry of resources and the queue of load routines. GetRes finds a resource or has
 * ResFactory make one, and loaders count their references on it. When one is given back,
 * RequestSweep marks the registry, and the next Update recycles what nobody holds. Posted tasks
 * wait in a queue until one of the kMaxCoroutineCount places is free.
 */
#include "framework/res/res_mgr.h"

#include <fmt/format.h>

#include "framework/core/config/app_config.h"
#include "framework/core/log/log.h"
#include "framework/res/bundle/bundle_install.h"
#include "framework/res/kinds/asset_bundle_res.h"
#include "framework/res/res_factory.h"
#include "framework/res/res_loader.h"

namespace Torvik {

void ResMgr::InitResMgr() {
    Log::i("Init[ResMgr]");
    ReloadABTable();
    // The temporary loader gives its resource back as the call returns, so a later sweep may let
    // it go unless someone else holds it.
    AppConfig::SetLoader([](std::string_view name) { return ResLoader::Allocate("AppConfig")->LoadSync(name); });
}

void ResMgr::ReloadABTable() {
    BundleInstall::ReloadABTable();
}

IRes* ResMgr::GetRes(std::string_view name, bool createNew) {
    if (const auto found = m_ResDictionary.find(name); found != m_ResDictionary.end()) return found->second;

    IRes* res = createNew ? ResFactory::Create(name) : nullptr;
    // A failure is not remembered, so the next request for that name asks the factory again.
    if (res) {
        m_ResDictionary.emplace(name, res);
        m_ResList.push_back(res);
    }
    return res;
}

void ResMgr::RequestSweep() {
    if (const Ref<ResMgr> manager = Existing()) manager->SetResMapDirty();
}

void ResMgr::Update() {
    if (m_IsResMapDirty) RemoveUnusedRes();
}

void ResMgr::RemoveUnusedRes() {
    // Cleared first, so that a request made during the sweep leads to another one at the next
    // update.
    m_IsResMapDirty = false;
    for (auto i = std::ssize(m_ResList) - 1; i >= 0; --i) {
        IRes* res = m_ResList[static_cast<std::size_t>(i)];
        // One that is still loading refuses to be released and stays registered.
        if (res->refCount() > 0 || !res->ReleaseRes()) continue;
        m_ResList.erase(m_ResList.begin() + i);
        // Must come before recycling, after which the object may carry another name.
        m_ResDictionary.erase(res->name());
        res->Recycle2Cache();
    }
}

void ResMgr::PostIEnumeratorTask(IEnumeratorTask* task) {
    if (!task) return;
    m_IEnumeratorTaskStack.push_back(task);
    StartQueuedTasks();
}

void ResMgr::StartQueuedTasks() {
    // A long queue of tasks that end at once is worked off by this loop, not by recursion.
    if (std::exchange(m_IsStartingTasks, true)) return;
    while (!m_IEnumeratorTaskStack.empty() && m_CurrentCoroutineCount < kMaxCoroutineCount) {
        IEnumeratorTask* task = m_IEnumeratorTaskStack.front();
        m_IEnumeratorTaskStack.pop_front();
        // Counted before the start, because the finish callback may run during it. With 10 tasks
        // posted, 8 run and 2 wait, and each finish lets one more in.
        ++m_CurrentCoroutineCount;
        StartRoutine(task->StartIEnumeratorTask({this, &ResMgr::OnIEnumeratorTaskFinish}));
    }
    m_IsStartingTasks = false;
}

void ResMgr::OnIEnumeratorTaskFinish() {
    // The count stays right only because each task calls back exactly once.
    --m_CurrentCoroutineCount;
    StartQueuedTasks();
}

void ResMgr::Dump() const {
    std::string text =
        fmt::format("## BEGIN DUMP ALL AssetBundle State\n# ActiveCount:{}\n", AssetBundleRes::activeCount());
    for (const IRes* res : m_ResList) {
        if (dynamic_cast<const AssetBundleRes*>(res)) text += fmt::format("    #ABName:{}\n", res->name());
    }
    Log::i(text + "## END DUMP ALL AssetBundle State");
}

}  // namespace Torvik
