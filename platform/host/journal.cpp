#include "platform/host/journal.h"

#include <mutex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/base/core/run_local.h"
#include "platform/base/core/worker.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/files/files.h"
#include "platform/base/values/value_json.h"

namespace Platform::Journal {
namespace {

namespace fs = std::filesystem;

class Writer {
public:
    ~Writer() { Flush(); }

    void Open(const fs::path& file) {
        const std::lock_guard lock(m_Mutex);
        m_File = file;
    }

    void Append(std::string_view line) {
        const std::lock_guard lock(m_Mutex);
        if (m_File.empty() || m_Waiting.size() + line.size() > kMaxBytes) return;
        if (m_Waiting.empty() && m_IsWriting) m_Worker.Post({this, &Writer::WriteWaiting});
        m_Waiting += line;
    }

    void BeginWriting() {
        const std::lock_guard lock(m_Mutex);
        m_IsWriting = true;
        if (!m_Waiting.empty()) m_Worker.Post({this, &Writer::WriteWaiting});
    }

    void Flush() { m_Worker.WaitUntilIdle(); }

    fs::path file() {
        const std::lock_guard lock(m_Mutex);
        return m_File;
    }

private:
    void WriteWaiting() {
        std::unique_lock lock(m_Mutex);
        const std::string lines = std::exchange(m_Waiting, {});
        const fs::path file = m_File;
        lock.unlock();
        try {
            Write(file, lines);
            if (std::exchange(m_Failing, false)) LogSink::Write(LogType::Info, "The journal of services goes on.");
        } catch (const std::runtime_error& error) {
            // These lines are lost, and the next ones try again: a disk that has space again loses no more.
            if (!std::exchange(m_Failing, true)) {
                LogSink::Write(LogType::Warning, fmt::format("Records of services are lost until the journal can "
                                                             "be written again. {}",
                                                             error.what()));
            }
        }
    }

    static void Write(const fs::path& file, std::string_view lines) {
        std::error_code missing;
        if (fs::is_regular_file(fs::symlink_status(file, missing)) && fs::file_size(file) + lines.size() > kMaxBytes) {
            // The rename replaces whatever has the name, and writes through nothing.
            fs::rename(file, file.string() + ".1");
        }
        try {
            AppendLines(file, lines);
        } catch (const NotAFileError& error) {
            // A symbolic link could lead the journal out of the data folder, and a FIFO would hold it up.
            const fs::path aside = MoveAside(file);
            LogSink::Write(LogType::Warning, fmt::format("{}: it is kept as {}, and a new journal begins.",
                                                         error.what(), aside.string()));
            AppendLines(file, lines);
        }
    }

    std::mutex m_Mutex;
    fs::path m_File;
    bool m_IsWriting = false;
    std::string m_Waiting;
    /// Whether the last lines could not be written. Only for the worker's thread.
    bool m_Failing = false;
    Worker m_Worker;
};

/// A journal begun before its files were made for the player alone is narrowed to that, since it holds the device id.
void KeepToThePlayer(const fs::path& file) {
    std::error_code unchanged;
    if (!fs::is_regular_file(fs::symlink_status(file, unchanged))) return;
    fs::permissions(file, static_cast<fs::perms>(kFileMode), unchanged);
}

}  // namespace

void Open(const fs::path& file) {
    RunLocal<Writer>().Open(file);
}

void BeginWriting() {
    Writer& writer = RunLocal<Writer>();
    for (const fs::path& part : {writer.file(), fs::path(writer.file().string() + ".1")}) KeepToThePlayer(part);
    writer.BeginWriting();
}

void Append(std::string_view service, std::string_view call, const ValueMap& args) {
    const Json line = {{"service", service}, {"call", call}, {"args", ToJson(args)}};
    RunLocal<Writer>().Append(DumpJson(line) + '\n');
}

void Flush() {
    RunLocal<Writer>().Flush();
}

}  // namespace Platform::Journal
