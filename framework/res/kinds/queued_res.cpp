/*
 * Runs the load cycle that resource kinds share. LoadAsync queues the resource,
 * StartIEnumeratorTask later fetches it, and EndLoad settles the state by what was set. A
 * synchronous load skips the queue but ends the same way.
 */
#include "framework/res/kinds/queued_res.h"

#include "framework/core/log/log.h"
#include "framework/res/res_mgr.h"

namespace Torvik {

void QueuedRes::LoadAsync() {
    if (!CanLoad()) return;
    setResState(eResState::kLoading);
    ResMgr::S().PostIEnumeratorTask(this);
}

Routine QueuedRes::StartIEnumeratorTask(Action finishCallback) {
    try {
        if (refCount() > 0) co_await Fetch();
    } catch (const std::exception& error) {
        // Logged and not passed on, so that finishCallback still runs after a fetch that throws.
        Log::e(error);
    }
    // The last holder may have gone during the fetch. Clearing the assets before EndLoad makes the
    // load end as failed.
    if (refCount() <= 0) OnReleaseRes();
    EndLoad();
    finishCallback();
}

bool QueuedRes::EndLoad() {
    const bool loaded = asset() || !rawAsset().isNull();
    loaded ? setResState(eResState::kReady) : OnResLoadFaild();
    return loaded;
}

void QueuedRes::OnReleaseRes() {
    setAsset(nullptr);
    setRawAsset(nullptr);
}

bool BaseRes::LoadSync() {
    if (!CanLoad()) return false;
    Take(LoadNow());
    return EndLoad();
}

Routine BaseRes::Fetch() {
    m_Request = Request();
    co_await WaitFor(m_Request);
    Take(std::exchange(m_Request, nullptr)->asset());
}

void BaseRes::Take(AssetPtr<> loaded) {
    if (!loaded) return LogFailure();
    setAsset(std::move(loaded));
    OnLoaded();
}

}  // namespace Torvik
