#include "platform/base/core/threads.h"

#include <mutex>

#include <fmt/format.h>

#include "platform/base/core/run_local.h"

namespace Platform {
namespace {

struct Refusal {
    std::mutex mutex;
    std::optional<std::string> line;
};

}  // namespace

ThreadError::ThreadError(const std::system_error& cause)
    : std::runtime_error(fmt::format("Cannot start a thread: {}. Nothing was changed: mend that, and start again.",
                                     cause.code().message())) {}

void Detail::NoteThreadRefused(const ThreadError& error) {
    Refusal& refusal = RunLocal<Refusal>();
    const std::lock_guard lock(refusal.mutex);
    if (!refusal.line) refusal.line = error.what();
}

std::optional<std::string> ThreadRefusal() {
    Refusal& refusal = RunLocal<Refusal>();
    const std::lock_guard lock(refusal.mutex);
    return refusal.line;
}

}  // namespace Platform
