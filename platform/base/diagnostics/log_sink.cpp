/*
 * Sends log lines to standard error and then to the listeners, through one sink for the whole
 * process. Its mutex is held while a line goes out, so listeners hear the lines in the order in
 * which they were echoed. GuardStandardStreams touches only the process, not the sink.
 */
#include "platform/base/diagnostics/log_sink.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <mutex>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/base/core/signals.h"

namespace Platform::LogSink {
namespace {

struct Sink {
    // Recursive because listeners run with the lock held: one that logs enters Write again on the
    // same thread, which would deadlock on a plain mutex.
    std::recursive_mutex mutex;
    Signal<LogType, std::string_view> listeners;
    bool echo = true;
};

Sink& TheSink() {
    static Sink sink;
    return sink;
}

}  // namespace

void Write(LogType type, std::string_view text) {
    // In the order of LogType, whose value is the index: Exception is 3 and gives "exception".
    static constexpr std::array kLabels = {"info", "warning", "error", "exception"};
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    if (sink.echo) {
        const std::string line = fmt::format("[{}] {}\n", kLabels.at(static_cast<std::size_t>(type)), text);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    sink.listeners(type, text);
}

void AddListener(Listener listener) {
    const std::lock_guard lock(TheSink().mutex);
    TheSink().listeners.Add(std::move(listener));
}

void RemoveListener(const Listener& listener) {
    const std::lock_guard lock(TheSink().mutex);
    TheSink().listeners.Remove(listener);
}

void SetEcho(bool echo) {
    const std::lock_guard lock(TheSink().mutex);
    TheSink().echo = echo;
}

void GuardStandardStreams() {
    // A handler rather than SIG_IGN, which the programs that this one starts would inherit.
    std::signal(SIGPIPE, [](int) {});
    // Ascending order matters: with 0 and 2 closed, 0 is filled first and then 2. Starting from 2,
    // open would return 0 and leave 2 closed.
    for (const int number : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // The lowest free number, which is this one.
        if (fcntl(number, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDWR);
    }
}

}  // namespace Platform::LogSink

namespace Platform {

std::string ExceptionText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& standard) {
        return standard.what();
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace Platform
