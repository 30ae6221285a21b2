/*
 * Keeps the first refusal to start a thread in a run-local record with its own mutex, so that it
 * can be noted on one thread and read on another, and words it for the player.
 */
#include "platform/base/core/threads.h"

#include <mutex>

#include <fmt/format.h>

#include "platform/base/core/run_local.h"

namespace Platform {
namespace {

struct Refusal {
    std::mutex mutex;
    std::optional<std::string> message;
};

}  // namespace

ThreadError::ThreadError(const std::system_error& cause)
    : std::runtime_error(fmt::format("Cannot start a thread: {}", cause.code().message())) {}

void Detail::NoteThreadRefused(const ThreadError& error) {
    Refusal& refusal = RunLocal<Refusal>();
    const std::lock_guard lock(refusal.mutex);
    // Later refusals leave the first message in place.
    if (!refusal.message) refusal.message = error.what();
}

std::optional<std::string> ThreadRefusal() {
    Refusal& refusal = RunLocal<Refusal>();
    const std::lock_guard lock(refusal.mutex);
    return refusal.message;
}

std::string RefusedThreadLine(std::string_view message, bool hasBegunPlay) {
    // The message "No threads" before play gives "No threads. Nothing was changed: mend that, and
    // start again."
    return fmt::format("{}. {}: mend that, and start again.", message,
                       hasBegunPlay ? "The game saved the progress and ended" : "Nothing was changed");
}

}  // namespace Platform
