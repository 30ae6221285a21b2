#pragma once

#include <atomic>
#include <deque>
#include <string>
#include <string_view>
#include <thread>

#include "framework/core/singleton/mono_singleton.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/values/value.h"

namespace Torvik {

/// Copies the log to a file, and shows its warnings and errors on the screen. It is for the main thread, and the
/// entries of other threads reach it a frame later.
class DebugLogger final : public TMonoSingleton<DebugLogger> {
public:
    static constexpr std::string_view kSingletonPath = "[Tools]/DebugLogger";
    static constexpr int MAX_DUMP_STACK_LINE = 6;
    static constexpr std::size_t kMaxScreenLines = 21;
    /// When more than this many wait for the file, the oldest are dropped and the file is told how many.
    static constexpr std::size_t kMaxPendingLines = 10'000;

    /// Starts the capture, to a new "outLog.txt" in that folder or else in the data folder.
    void InitDebuggerLog(std::string_view dumpPath, bool dump2File, bool dump2Screen);
    void HandleLog(std::string_view logString, std::string_view stackTrace, LogType type);

    /// Adds one line to the screen, unless the application is quitting.
    static void SaveLog(const Args& objs);
    /// Oldest first.
    static const std::deque<std::string>& lines();
    /// Logs the caller's stack.
    static void DumpStack();

    void Update() override;
    void OnDestroy() override;

private:
    /// On the thread that wrote it.
    void OnLogEntry(LogType type, std::string_view text);
    void FlushFile();

    const std::thread::id m_MainThread = std::this_thread::get_id();
    std::atomic<bool> m_Dump2Screen = true;
    bool m_Dump2File = true;
    std::string m_Outpath;
    std::deque<std::string> m_WriteTxt;
    std::size_t m_DroppedCount = 0;
};

}  // namespace Torvik
