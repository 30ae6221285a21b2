/*
 * Lets a routine wait for an operation by checking it once a frame, and puts a load off until
 * after its request has been handed back.
 */
#include "platform/engine/assets/async_operation.h"

#include "platform/base/core/main_thread.h"
#include "platform/base/diagnostics/log_sink.h"

namespace Platform {

Routine WaitFor(std::shared_ptr<const AsyncOperation> operation) {
    while (!operation->isDone()) co_await NextFrame();
}

std::shared_ptr<AssetRequest> AssetRequest::Start(Delegate<AssetPtr<>()> load) {
    auto request = std::make_shared<AssetRequest>();
    // The closure holds the request, so the load runs even if the caller drops it.
    MainThread::Post([request, load = std::move(load)] {
        Guarded([&] { request->m_Asset = load(); });
        request->Finish();
    });
    return request;
}

}  // namespace Platform
