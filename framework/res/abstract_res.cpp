/*
 * Carries a resource through its states and tells its listeners how each load ended. A successful
 * load arrives through setResState, a failed one through OnResLoadFaild, and both lead to
 * NotifyResEvent. Dependencies are held by name and looked up in ResMgr at each use.
 */
#include "framework/res/abstract_res.h"

#include <algorithm>

#include "framework/core/event/runner.h"
#include "framework/res/res_loader_strategy.h"
#include "framework/res/res_mgr.h"

namespace Torvik {
namespace {

// Goes from the last name to the first and passes over names that ResMgr has no resource for.
void ForEachRegistered(std::span<const std::string> names, void (IRefCounter::*operation)()) {
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (IRes* res = ResMgr::S().GetRes(*name)) (res->*operation)();
    }
}

}  // namespace

void AbstractRes::setResState(eResState state) {
    // The state is stored before the listeners run, so one that registers from inside a callback
    // finds the resource ready and is called at once.
    m_ResState = state;
    if (isReady(state)) NotifyResEvent(true);
}

float AbstractRes::progress() const {
    if (m_ResState == eResState::kLoading) return CalculateProgress();
    return isReady(m_ResState) ? 1 : 0;
}

// True for an empty list; a dependency that is not registered counts as unfinished.
bool AbstractRes::IsDependResLoadFinish() const {
    return std::ranges::all_of(GetDependResList(), [](const std::string& dependency) {
        const IRes* res = ResMgr::S().GetRes(dependency);
        return res && isReady(res->resState());
    });
}

bool AbstractRes::ReleaseRes() {
    // A load in progress cannot be released; the caller gets false and the state stays as it is.
    if (m_ResState == eResState::kLoading) return false;
    if (isReady(m_ResState)) {
        OnReleaseRes();
        m_ResState = eResState::kWaiting;
    }
    return true;
}

void AbstractRes::AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnSyncLoadFinish(loader, *this);
}

void AbstractRes::AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnAsyncLoadFinish(loader, *this);
}

Routine AbstractRes::StartIEnumeratorTask(Action finishCallback) {
    finishCallback();
    co_return;
}

void AbstractRes::OnCacheReset() {
    m_Name.clear();
    m_ResListener.clear();
    m_LoaderListener.clear();
}

void AbstractRes::OnResLoadFaild() {
    // Back to kWaiting before the listeners are told, so that CheckLoadAble lets a listener retry
    // from its callback.
    m_ResState = eResState::kWaiting;
    // If it was released in mid-load, the sweep has passed it by.
    if (refCount() <= 0) ResMgr::RequestSweep();
    NotifyResEvent(false);
}

void AbstractRes::HoldDependRes() const {
    ForEachRegistered(GetDependResList(), &IRefCounter::AddRef);
}

void AbstractRes::UnHoldDependRes() const {
    ForEachRegistered(GetDependResList(), &IRefCounter::SubRef);
}

// On a ready resource the listener is called at once and not stored, so it hears of no later load.
void AbstractRes::Register(Listeners& listeners, const ResListener& listener) {
    if (!listener) return;
    if (isReady(m_ResState)) return listener(true, *this);
    listeners.push_back({listener, m_Round});
}

// Removes one registration only; a listener that registered twice has to unregister twice.
void AbstractRes::UnRegister(Listeners& listeners, const ResListener& listener) {
    const auto found = std::ranges::find(listeners, listener, &Registration::listener);
    if (found != listeners.end()) listeners.erase(found);
}

void AbstractRes::NotifyResEvent(bool result) {
    // If m_Round is 3, this ends round 3 and moves the counter to 4. A listener added during the
    // callbacks gets 4 and waits for the next result. Entries are appended, so rounds never fall
    // along the list and testing the front is enough.
    const std::uint64_t round = m_Round++;
    for (Listeners* listeners : {&m_ResListener, &m_LoaderListener}) {
        // One at a time, as each may unregister the others. None may keep the rest from ending their batches.
        while (!listeners->empty() && listeners->front().round <= round) {
            const ResListener listener = std::move(listeners->front().listener);
            listeners->erase(listeners->begin());
            ERunner::Run(listener, result, *this);
        }
    }
}

}  // namespace Torvik
