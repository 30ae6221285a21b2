#include "framework/core/log/debug_logger.h"

#include <algorithm>
#include <span>

#include "framework/core/log/log.h"
#include "platform/base/core/main_thread.h"
#include "platform/base/diagnostics/stack_trace.h"
#include "platform/base/files/files.h"
#include "platform/base/text/format.h"
#include "platform/base/text/text.h"
#include "platform/engine/canvas/debug_overlay.h"
#include "platform/host/host.h"

namespace Torvik {
namespace {

constexpr Color kRed{1, 0, 0, 1};

struct ScreenLog {
    std::deque<std::string> lines;
};

std::string TextOf(std::span<const StackFrame> frames) {
    std::string text;
    for (const StackFrame& frame : frames)
        text += Format("{0}: {1}() :[{2}]\n", frame.file, frame.function, frame.line);
    return text;
}

/// The few frames that led to the entry that is being written.
std::string StackOfEntry() {
    constexpr int kSearched = 16;
    constexpr std::ptrdiff_t kShown = 2;
    const std::vector<StackFrame> frames = CaptureStack(0, kSearched);
    const auto isOfTheLog = [](const StackFrame& frame) {
        return Text::Contains(frame.function, "LogSink::Write") || Text::Contains(frame.function, "Torvik::Log::");
    };
    const auto writer = std::find_if(frames.rbegin(), frames.rend(), isOfTheLog).base();
    return std::string(Text::TrimEnd(TextOf({writer, writer + std::min(kShown, frames.end() - writer)})));
}

}  // namespace

void DebugLogger::InitDebuggerLog(std::string_view dumpPath, bool dump2File, bool dump2Screen) {
    const LogSink::Listener listener{this, &DebugLogger::OnLogEntry};
    LogSink::RemoveListener(listener);

    Log::i("Init[DebugLogger]");
    m_Dump2File = dump2File;
    m_Dump2Screen = dump2Screen;
    m_Outpath = (dumpPath.empty() ? Host::dataFolder().string() : std::string(dumpPath)) + "/outLog.txt";
    Log::i("日志记录文件：{0}", m_Outpath);

    std::error_code ignored;
    if (dump2File && std::filesystem::is_regular_file(m_Outpath, ignored)) std::filesystem::remove(m_Outpath, ignored);
    if (dump2File || dump2Screen) LogSink::AddListener(listener);
}

void DebugLogger::OnLogEntry(LogType type, std::string_view text) {
    const std::string stack = type != LogType::Info && m_Dump2Screen ? StackOfEntry() : std::string();
    if (std::this_thread::get_id() == m_MainThread) {
        HandleLog(text, stack, type);
    } else {
        MainThread::Post({this, [this, entry = std::string(text), stack, type] { HandleLog(entry, stack, type); }});
    }
}

void DebugLogger::HandleLog(std::string_view logString, std::string_view stackTrace, LogType type) {
    if (m_Dump2File) m_WriteTxt.emplace_back(logString);
    if (m_WriteTxt.size() > kMaxPendingLines) {
        m_WriteTxt.pop_front();
        ++m_DroppedCount;
    }
    if (type == LogType::Info) return;
    SaveLog({logString});
    SaveLog({stackTrace});
}

void DebugLogger::SaveLog(const Args& objs) {
    if (isApplicationQuit()) return;
    std::vector<std::string> texts;
    for (const Value& each : objs) texts.push_back(each.ToText());
    std::deque<std::string>& shown = RunLocal<ScreenLog>().lines;
    if (shown.size() == kMaxScreenLines) shown.pop_front();
    shown.push_back(Text::Join(texts, ", "));
}

const std::deque<std::string>& DebugLogger::lines() {
    return RunLocal<ScreenLog>().lines;
}

[[gnu::noinline]] void DebugLogger::DumpStack() {
    const std::string text = TextOf(CaptureStack(1, MAX_DUMP_STACK_LINE - 1));
    if (text.empty()) return;
    Log::w("********** BEGIN STACK **********");
    Log::w(text);
    Log::w("**********  END STACK **********");
}

void DebugLogger::Update() {
    FlushFile();
    if (!m_Dump2Screen) return;
    for (const std::string& line : lines()) DebugOverlay::DrawLabel(line, kRed);
}

void DebugLogger::OnDestroy() {
    LogSink::RemoveListener({this, &DebugLogger::OnLogEntry});
    FlushFile();
}

void DebugLogger::FlushFile() {
    if (!m_Dump2File) return;
    try {
        if (m_DroppedCount > 0) AppendToFile(m_Outpath, Format("[{0} lines dropped]\n", m_DroppedCount));
        m_DroppedCount = 0;
        for (; !m_WriteTxt.empty(); m_WriteTxt.pop_front()) AppendToFile(m_Outpath, m_WriteTxt.front() + '\n');
    } catch (const FileError&) {
        // The next frame tries again. Logging this would only add to the lines that wait.
        return;
    }
}

}  // namespace Torvik
