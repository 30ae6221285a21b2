#pragma once

#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/prelude.h"
#include "platform/base/values/value.h"

namespace Torvik {

/// Each level also writes what the levels before it write.
enum class LogLevel { None, Exception, Error, Warning, Normal, Max };

EnumMembers MembersOf(LogLevel);

/// The log, from any thread. A message with further values, or a lone string literal, is a pattern of Format, in which
/// a brace is doubled; any other lone message is written as it stands. Text from outside belongs among the values,
/// never in the pattern.
///
///     Log::w("Not Find Res:{0}", name);
class Log {
public:
    template <class Message, class... Values>
    static void i(const Message& message, const Values&... values) {
        Write(LogLevel::Normal, message, values...);
    }

    template <class Message, class... Values>
    static void w(const Message& message, const Values&... values) {
        Write(LogLevel::Warning, message, values...);
    }

    /// An exception, given alone, is written at the level Exception; so is a caught one of any type.
    template <class Message, class... Values>
    static void e(const Message& message, const Values&... values) {
        if constexpr (std::is_base_of_v<std::exception, Message>) {
            Write(LogLevel::Exception, message.what(), values...);
        } else if constexpr (std::is_same_v<Message, std::exception_ptr>) {
            static_assert(sizeof...(Values) == 0);
            if (Allows(LogLevel::Exception)) WriteException(message);
        } else {
            Write(LogLevel::Error, message, values...);
        }
    }

    /// Normal until it is first set.
    static void setLevel(LogLevel level);

private:
    template <class Message, class... Values>
    static void Write(LogLevel level, const Message& message, const Values&... values) {
        if (!Allows(level)) return;
        if constexpr (sizeof...(Values) > 0 || std::is_array_v<Message>) {
            WriteFormatted(level, message, Args{Value(values)...});
        } else if constexpr (std::is_convertible_v<const Message&, std::string_view>) {
            WriteText(level, message);
        } else {
            WriteText(level, Value(message).ToText());
        }
    }

    static bool Allows(LogLevel level);
    static void WriteText(LogLevel level, std::string_view text);
    static void WriteException(const std::exception_ptr& error);
    /// A pattern that does not fit its values is written as it stands.
    static void WriteFormatted(LogLevel level, std::string_view pattern, const Args& values);
};

namespace LogHelper {

/// One info line for each text.
void LogArray(std::span<const std::string> texts);

}  // namespace LogHelper
}  // namespace Torvik
