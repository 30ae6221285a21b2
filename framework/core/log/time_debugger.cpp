/*
 * Records spans in two lists: begun ones, used as a stack, and ended ones, which are what Dump
 * reads. Each End closes the newest open span, so nested spans must end in the reverse order of
 * their Begin calls.
 */
#include "framework/core/log/time_debugger.h"

#include "framework/core/log/log.h"
#include "platform/base/core/run_local.h"
#include "platform/base/text/format.h"
#include "platform/base/time/clock.h"

namespace Torvik {
namespace {

struct SharedTiming {
    TimeDebugger total{"Total"};
    bool showLog = true;
};

}  // namespace

TimeDebugger& TimeDebugger::S() {
    return RunLocal<SharedTiming>().total;
}

bool& TimeDebugger::SHOW_LOG() {
    return RunLocal<SharedTiming>().showLog;
}

const TimeDebugger::TimeItem& TimeDebugger::Begin(std::string name) {
    m_BeginTimeLists.push_back({.name = std::move(name), .beginTime = Clock::now().ticks()});
    return m_BeginTimeLists.back();
}

void TimeDebugger::End() {
    // An End without a Begin is ignored.
    if (m_BeginTimeLists.empty()) return;
    m_BeginTimeLists.back().endTime = Clock::now().ticks();
    // Splicing moves the list node itself, so the reference that Begin returned stays valid.
    m_EndTimeLists.splice(m_EndTimeLists.end(), m_BeginTimeLists, std::prev(m_BeginTimeLists.end()));
}

void TimeDebugger::Reset() {
    m_BeginTimeLists.clear();
    m_EndTimeLists.clear();
}

void TimeDebugger::Dump(int min) const {
    if (!SHOW_LOG()) return;
    std::string lines;
    for (const TimeItem& item : m_EndTimeLists) {
        // Whole milliseconds are compared, so with `min` 0 a span of 0.9 ms counts as 0 and is
        // left out.
        if (item.passTime() <= min) continue;
        lines += Format("#      {2}: [PassTime:{0}, PassTicks:{1}]\n", item.passTime(), item.passTicks(), item.name);
    }
    Log::w("Begin Dump Time Debugger :{0}\n\n{1}\nEnd Dump Time Debugger :{0}", m_Name, lines);
}

}  // namespace Torvik
