#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "framework/core/prelude.h"
#include "platform/base/time/date_time.h"

namespace Torvik {

/// Measures named spans of time, which may nest.
class TimeDebugger {
public:
    struct TimeItem {
        [[nodiscard]] std::int64_t passTicks() const { return endTime - beginTime; }
        /// In whole milliseconds.
        [[nodiscard]] std::int64_t passTime() const { return passTicks() / TimeSpan::kTicksPerMillisecond; }

        std::string name;
        std::int64_t beginTime = 0;
        std::int64_t endTime = 0;
    };

    explicit TimeDebugger(std::string name) : m_Name(std::move(name)) {}

    /// The shared recorder, "Total".
    static TimeDebugger& S();
    /// Whether any recorder's Dump writes.
    static bool& SHOW_LOG();

    /// The item stays until Reset.
    const TimeItem& Begin(std::string name);
    /// Ends the span that was begun last.
    void End();
    void Reset();
    /// Logs the ended spans that took more than `min` milliseconds, as one warning.
    void Dump(int min) const;

private:
    std::string m_Name;
    std::list<TimeItem> m_BeginTimeLists;
    std::list<TimeItem> m_EndTimeLists;
};

}  // namespace Torvik
