#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace Platform {

/// Thrown in place of the std::system_error of a thread that the system could not give. Its message says so, with
/// the system's reason; RefusedThreadLine makes the player's line of it.
class ThreadError : public std::runtime_error {
public:
    explicit ThreadError(const std::system_error& cause);
};

namespace Detail {
void NoteThreadRefused(const ThreadError& error);
}  // namespace Detail

/// A std::thread or std::jthread made from `args`. When the system has none to give, the run takes note, for
/// ThreadRefusal(), and a ThreadError is thrown. From any thread.
template <class Thread, class... Args>
Thread StartThread(Args&&... args) {
    try {
        return Thread(std::forward<Args>(args)...);
    } catch (const std::system_error& cause) {
        const ThreadError error(cause);
        Detail::NoteThreadRefused(error);
        throw error;
    }
}

/// The message of the first ThreadError of this run, if any: whatever waits for that thread would wait for good, so
/// the run cannot go on. From any thread.
std::optional<std::string> ThreadRefusal();

/// The one line for the player that ends the run for a ThreadError's `message`. Before play has begun the run has
/// written nothing; after, it has ended as a quit does, which saves the progress.
std::string RefusedThreadLine(std::string_view message, bool hasBegunPlay);

}  // namespace Platform
