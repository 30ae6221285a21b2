/*
 * Keeps one log level in RunLocal and hands the messages that pass it to LogSink. The templates in
 * the header ask Allows first and then call one of the write functions here, which do not check
 * the level again. Exceptions and formatted messages become plain text, and both go through
 * WriteText.
 */
#include "framework/core/log/log.h"

#include <atomic>

#include "platform/base/core/run_local.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/text/format.h"

namespace Torvik {
namespace {

struct LogSettings {
    std::atomic<LogLevel> level = LogLevel::Normal;
};

LogType TypeOf(LogLevel level) {
    switch (level) {
        case LogLevel::Exception: return LogType::Exception;
        case LogLevel::Error: return LogType::Error;
        case LogLevel::Warning: return LogType::Warning;
        // None and Max have no LogType of their own and become Info too, like Normal.
        default: return LogType::Info;
    }
}

}  // namespace

EnumMembers MembersOf(LogLevel) {
    using enum LogLevel;
    static constexpr EnumMember kMembers[] = {{None, "None"},       {Exception, "Exception"}, {Error, "Error"},
                                              {Warning, "Warning"}, {Normal, "Normal"},       {Max, "Max"}};
    return kMembers;
}

void Log::setLevel(LogLevel level) {
    RunLocal<LogSettings>().level = level;
}

bool Log::Allows(LogLevel level) {
    // The order of the enumerators decides: at Warning (3), Error (2) is written and Normal (4) is
    // not.
    return RunLocal<LogSettings>().level >= level;
}

void Log::WriteText(LogLevel level, std::string_view text) {
    LogSink::Write(TypeOf(level), text);
}

void Log::WriteException(const std::exception_ptr& error) {
    WriteText(LogLevel::Exception, ExceptionText(error));
}

void Log::WriteFormatted(LogLevel level, std::string_view pattern, const Args& values) {
    try {
        WriteText(level, FormatArgs(pattern, values));
    } catch (const FormatError&) {
        // A FormatError must not reach a caller that only wanted to log.
        WriteText(level, pattern);
    }
}

void LogHelper::LogArray(std::span<const std::string> texts) {
    for (const std::string& text : texts) Log::i(text);
}

}  // namespace Torvik
