/*
 * A mutex guards the list of posted work, and both running and dropping first swap the whole list
 * out.
 */
#include "platform/base/core/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/diagnostics/log_sink.h"

namespace Platform::MainThread {
namespace {

std::mutex s_Mutex;
std::vector<Action> s_Posted;

std::vector<Action> TakePosted() {
    const std::lock_guard lock(s_Mutex);
    return std::exchange(s_Posted, {});
}

}  // namespace

void Post(Action work) {
    const std::lock_guard lock(s_Mutex);
    s_Posted.push_back(std::move(work));
}

void RunPosted() {
    // No lock is held here, so work may itself call Post.
    for (const Action& work : TakePosted()) Guarded(work);
}

void DropPosted() {
    TakePosted();
}

}  // namespace Platform::MainThread
