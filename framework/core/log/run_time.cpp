/*
 * Times one call with the real-time clock and writes the result straight to LogSink, past the
 * check in Log.
 */
#include "framework/core/log/run_time.h"

#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/text/format.h"
#include "platform/base/time/clock.h"

namespace Torvik::CustomExtensions {

void ProcessFuncRunTime(std::string_view tag, const Action& run) {
    const double start = Clock::realTime();
    // If this throws, no time is logged.
    run();
    const TimeSpan elapsed = TimeSpan::FromSeconds(Clock::realTime() - start);
    LogSink::Write(LogType::Info, Format("{0} 运行用时 : {1} ", tag, elapsed.totalMilliseconds()));
}

}  // namespace Torvik::CustomExtensions
