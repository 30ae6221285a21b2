#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/base/core/delegate.h"

namespace Platform {

enum class LogType { Info, Warning, Error, Exception };

/// Where every log line ends up: standard error, and the listeners. All of it may be used from any thread.
namespace LogSink {

/// Called on the thread that writes, one call at a time.
using Listener = Delegate<void(LogType type, std::string_view text)>;

void Write(LogType type, std::string_view text);
void AddListener(Listener listener);
void RemoveListener(const Listener& listener);
/// Tests switch standard error off and listen instead.
void SetEcho(bool echo);
/// For the program's start: from now on a write to a pipe whose reader has gone fails, rather than ending the
/// process, and a standard stream that was closed is open on /dev/null, so that no file opened later takes its number
/// and the log.
void GuardStandardStreams();

}  // namespace LogSink

/// The message of a standard exception; anything else that was thrown gets "Unknown exception". Not for null.
std::string ExceptionText(const std::exception_ptr& error);

/// Runs `work`; whatever it throws is logged and reported as false.
template <class Work>
bool Guarded(Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        LogSink::Write(LogType::Exception, ExceptionText(std::current_exception()));
        return false;
    }
}

}  // namespace Platform
