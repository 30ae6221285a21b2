/*
 * Acquires resources for one client, loads them in order and gives them back. Add2Load holds a
 * resource and its dependencies in m_ResArray and queues the unready ones in m_WaitLoadList.
 * LoadSync drains that queue in place, while LoadAsync has Advance move entries to m_InFlight
 * until OnResLoadFinish reports and calls Advance again; EndBatch closes the batch. Listeners and
 * strategies may add, release or recycle during any of this, so state is updated before calling
 * out and looked up again afterwards.
 */
#include "framework/res/res_loader.h"

#include <algorithm>

#include "framework/core/event/runner.h"
#include "framework/res/res_mgr.h"

namespace Torvik {
namespace {

// The local struct gives the list a type of its own, so RunLocal cannot share it with another user
// of a plain vector. The pointers stay valid because OnCacheReset removes a loader before it is
// reused.
std::vector<const ResLoader*>& ActiveLoaders() {
    struct Active {
        std::vector<const ResLoader*> loaders;
    };
    return RunLocal<Active>().loaders;
}

}  // namespace

Pooled<ResLoader> ResLoader::Allocate(std::string_view name, IResLoaderStrategy* strategy) {
    Pooled<ResLoader> loader = ObjectPool<ResLoader>::S().Allocate();
    loader->m_LoaderName = name;
    loader->m_Strategy = strategy;
    ActiveLoaders().push_back(loader.get());
    return loader;
}

void ResLoader::OnCacheReset() {
    std::erase(ActiveLoaders(), this);
    ReleaseAllRes();
}

IResLoaderStrategy& ResLoader::strategy() const {
    return m_Strategy ? *m_Strategy : RunLocal<DefaultLoaderStrategy>();
}

// Acquiring

bool ResLoader::Add2Load(std::string_view name, const ResListener& listener, bool lastOrder) {
    if (name.empty()) {
        Log::e("Res Name Is Null.");
        return false;
    }
    IRes* res = ResMgr::S().GetRes(name, true);
    if (!res) return false;

    // The listener comes last, as it may run at once and give this loader back.
    std::vector<const IRes*> dependents;
    // After a failure the resource is still held, though not queued, and has to be released like
    // any other.
    if (!Acquire(*res, lastOrder, dependents)) {
        listener(false, *res);
        return false;
    }
    // Recorded so that the listener can be withdrawn later. A ready resource calls it at once and
    // needs no record.
    if (listener && !isReady(res->resState())) m_CallbackRecardList.push_back({listener, res});
    res->RegisteResListener(listener);
    return true;
}

void ResLoader::Add2Load(std::span<const std::string> names) {
    // Each name is queued last, so "a", "b", "c" end up in the queue as c, b, a.
    for (auto name = names.rbegin(); name != names.rend(); ++name) Add2Load(*name);
}

IRes* ResLoader::FindHeld(std::string_view name) const {
    const auto found = std::ranges::find_if(m_ResArray, [name](Ref<IRes> res) { return res->name() == name; });
    return found == m_ResArray.end() ? nullptr : found->get();
}

/// What leads into a circle of dependencies is held, so that it counts as failed, but is not queued.
bool ResLoader::Acquire(IRes& res, bool lastOrder, std::vector<const IRes*>& dependents) {
    // Held already means that it was counted once before, so this loader never has more than one
    // reference on it.
    if (FindHeld(res.name())) return true;
    if (std::ranges::find(dependents, &res) != dependents.end()) {
        Log::e("Circular Dependency For Res:{0}", res.name());
        return false;
    }

    bool loadable = true;
    for (const std::string& name : res.GetDependResList()) {
        // The list is the path from the requested resource down to this one. If A needs B and B
        // needs A, the path is A, B when A turns up again; that call returns false, and B and then
        // A are held without being queued.
        dependents.push_back(&res);
        if (IRes* dependency = ResMgr::S().GetRes(name, true)) loadable &= Acquire(*dependency, true, dependents);
        dependents.pop_back();
    }

    res.AddRef();
    m_ResArray.emplace_back(res);
    if (loadable && !isReady(res.resState())) {
        m_WaitLoadList.emplace(lastOrder ? m_WaitLoadList.end() : m_WaitLoadList.begin(), res);
    }
    return loadable;
}

// Loading

void ResLoader::LoadSync() {
    while (!m_WaitLoadList.empty()) {
        IRes& res = *m_WaitLoadList.front();
        // Taken off before loading, since listeners and the strategy may change the queue.
        // Whatever they add is picked up by this same loop.
        m_WaitLoadList.erase(m_WaitLoadList.begin());
        // A listener may have released the resource during the load, in which case the strategy is
        // not told.
        if (res.LoadSync() && FindHeld(res.name())) res.AcceptLoaderStrategySync(*this, strategy());
    }
    // A listener may also have sent the loader back to its pool, and then the batch has no owner
    // left to tell.
    if (!cacheFlag()) strategy().OnAllTaskFinish(*this);
}

AssetPtr<> ResLoader::LoadSync(std::string_view name) {
    // The result can be ignored: a name of no kind is not registered and ends in the error below,
    // and a failed load yields whatever asset the resource has.
    Add2Load(name);
    LoadSync();
    if (const IRes* res = ResMgr::S().GetRes(name)) return res->asset();
    Log::e("Failed to Load Res:{0}", name);
    return nullptr;
}

void ResLoader::LoadAsync(Action listener) {
    m_Listener = std::move(listener);
    m_IsBatchRunning = true;
    Advance();
}

/// Every step may call out to listeners that do anything to this loader, so none relies on an earlier one.
void ResLoader::Advance() {
    while (m_IsBatchRunning) {
        // Takes the first entry whose dependencies are ready, not simply the front, so one queued
        // ahead of its dependencies waits for them.
        const auto next =
            std::ranges::find_if(m_WaitLoadList, [](Ref<IRes> res) { return res->IsDependResLoadFinish(); });
        if (next != m_WaitLoadList.end()) {
            IRes& res = **next;
            m_WaitLoadList.erase(next);
            if (!isReady(res.resState())) StartLoad(res);
        } else if (!m_InFlight.empty()) {
            // Something is still loading; OnResLoadFinish will resume the loop.
            return;
        } else if (m_WaitLoadList.empty()) {
            return EndBatch();
        } else {
            // Nothing is under way that could make its dependencies ready.
            IRes& res = *m_WaitLoadList.front();
            m_WaitLoadList.erase(m_WaitLoadList.begin());
            if (isReady(res.resState())) continue;
            Log::e("Depend Res Not Loaded For Res:{0}", res.name());
            // GiveUp works only on resources in flight, so this one has to be entered first.
            m_InFlight.emplace_back(res);
            GiveUp(res);
        }
    }
}

void ResLoader::StartLoad(IRes& res) {
    // Entered before the load starts, because the report may arrive inside LoadAsync.
    m_InFlight.emplace_back(res);
    res.LoaderRegisteListener(loaderListener());
    res.LoadAsync();
    // While the state is kLoading a report is still to come, even if another loader began the
    // load. If it has reported already, it is out of m_InFlight and GiveUp does nothing.
    if (res.resState() != eResState::kLoading) GiveUp(res);
}

/// Fails a load that will never report, for this loader's clients alone.
void ResLoader::GiveUp(IRes& res) {
    // Checked again on each turn, since the listener just run may have released the resource.
    // Client listeners go first, and the loader's own step ends the loop.
    while (std::ranges::count(m_InFlight, &res, &Ref<IRes>::get) > 0) {
        const auto record = std::ranges::find_if(m_CallbackRecardList, [&](auto& each) { return each.m_Res == &res; });
        if (record == m_CallbackRecardList.end()) {
            res.LoaderUnRegisteListener(loaderListener());
            return OnResLoadFinish(false, res);
        }
        const ResListener listener = std::move(record->m_Listener);
        // Erased before the call, so that nothing the listener does can run it a second time.
        m_CallbackRecardList.erase(record);
        res.UnRegisteResListener(listener);
        ERunner::Run(listener, false, res);
    }
}

void ResLoader::OnResLoadFinish(bool /*result*/, IRes& res) {
    std::erase(m_InFlight, &res);
    m_HasLoaded = true;
    // Runs before Advance so that what the strategy adds still belongs to this batch.
    ERunner::Run([&] { res.AcceptLoaderStrategyAsync(*this, strategy()); });
    Advance();
}

void ResLoader::EndBatch() {
    // Cleared before calling out, so that a listener can start a new batch with LoadAsync.
    m_IsBatchRunning = false;
    // The strategy hears of the end only if the batch waited for at least one resource.
    if (std::exchange(m_HasLoaded, false)) {
        m_CallbackRecardList.clear();
        strategy().OnAllTaskFinish(*this);
    }
    // Moved out before the call, so that a listener set during it is kept.
    std::exchange(m_Listener, nullptr)();
}

float ResLoader::progress() const {
    if (m_WaitLoadList.empty()) return 1;
    // With 4 held, 1 in flight and 2 waiting at progress 0, this is 4 - 3 = 1, and the result is
    // 0.25. Waiting resources are held too, so the divisor is not zero.
    auto done = static_cast<float>(m_ResArray.size() - loadingCount());
    for (const Ref<IRes>& res : m_WaitLoadList) done += res->progress();
    return done / static_cast<float>(m_ResArray.size());
}

bool ResLoader::IsAllResLoadSuccess() const {
    return std::ranges::all_of(m_ResArray, [](Ref<IRes> res) { return isReady(res->resState()); });
}

// Releasing

void ResLoader::ReleaseRes(std::string_view name) {
    IRes* res = FindHeld(name);
    if (!res) return;
    // With the last resource gone, the Advance below ends the batch; dropping the listener first
    // keeps it from being called.
    if (loadingCount() == 1 && !m_WaitLoadList.empty() && m_WaitLoadList.front() == res) m_Listener = nullptr;
    Release(*res);
    Advance();
}

void ResLoader::ReleaseRes(std::span<const std::string> names) {
    for (auto name = names.rbegin(); name != names.rend(); ++name) ReleaseRes(*name);
}

void ResLoader::ReleaseAllRes() {
    if (MonoSingleton::isApplicationQuit()) return;
    // Listener and batch flag go first, so that nothing can advance the batch while its resources
    // are being released.
    m_Listener = nullptr;
    m_IsBatchRunning = m_HasLoaded = false;
    m_WaitLoadList.clear();
    m_InFlight.clear();

    // At the end of the run the pools of the resources may have gone first.
    std::erase_if(m_ResArray, [](Ref<IRes> res) { return !res; });
    while (!m_ResArray.empty()) Release(*m_ResArray.front());
    for (const auto& [listener, res] : m_CallbackRecardList) {
        if (res) res->UnRegisteResListener(listener);
    }
    m_CallbackRecardList.clear();
}

void ResLoader::UnloadImage(bool flag) {
    // Counts down because Release erases entry i, which leaves the lower indices unchanged.
    for (std::size_t i = m_ResArray.size(); i-- > 0;) {
        IRes& res = *m_ResArray[i];
        if (!res.UnloadImage(flag)) continue;
        DropClientListeners(res);
        Release(res);
    }
    Advance();
}

void ResLoader::Release(IRes& res) {
    for (ResList* list : {&m_ResArray, &m_WaitLoadList, &m_InFlight}) std::erase(*list, &res);
    // Others may still hold the resource, so it must not go on reporting to this loader.
    res.LoaderUnRegisteListener(loaderListener());
    res.SubRef();
    ResMgr::RequestSweep();
}

void ResLoader::DropClientListeners(const IRes& res) {
    std::erase_if(m_CallbackRecardList, [&](const CallBackWrap& record) {
        if (record.m_Res != &res) return false;
        record.m_Res->UnRegisteResListener(record.m_Listener);
        return true;
    });
}

// Dumps

int ResLoader::activeResLoaderCount() {
    return static_cast<int>(ActiveLoaders().size());
}

void ResLoader::DumpAllResLoaderState() {
    Log::i("## BEGIN DUMP ALL ResLoader State");
    Log::i("# ActiveCount:{0}", activeResLoaderCount());
    for (const ResLoader* loader : ActiveLoaders()) Log::i("    #LoaderName:{0}", loader->m_LoaderName);
    Log::i("## END DUMP ALL ResLoader State");
}

void ResLoader::Dump() const {
    for (const Ref<IRes>& res : m_ResArray) Log::i(res->name());
}

}  // namespace Torvik
