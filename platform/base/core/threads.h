#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace Platform {

/// Thrown in place of the std::system_error of a thread that the system could not give: its message is the one line
/// for the player that refuses the run.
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

/// The line of the first thread that this run could not start, if any: whatever waits for that thread would wait for
/// good, so the run cannot go on. From any thread.
std::optional<std::string> ThreadRefusal();

}  // namespace Platform
