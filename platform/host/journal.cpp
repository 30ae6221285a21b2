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
        if (m_Waiting.empty()) m_Worker.Post({this, &Writer::WriteWaiting});
        m_Waiting += line;
    }

    void Flush() { m_Worker.WaitUntilIdle(); }

private:
    void WriteWaiting() {
        std::unique_lock lock(m_Mutex);
        const std::string lines = std::exchange(m_Waiting, {});
        const fs::path file = m_File;
        lock.unlock();
        try {
            if (fs::exists(file) && fs::file_size(file) + lines.size() > kMaxBytes) {
                fs::rename(file, file.string() + ".1");
            }
            AppendToFile(file, lines);
        } catch (const std::runtime_error& error) {
            Open({});
            LogSink::Write(LogType::Warning, fmt::format("The journal of services ends here. {}", error.what()));
        }
    }

    std::mutex m_Mutex;
    fs::path m_File;
    std::string m_Waiting;
    Worker m_Worker;
};

}  // namespace

void Open(const fs::path& file) {
    RunLocal<Writer>().Open(file);
}

void Append(std::string_view service, std::string_view call, const ValueMap& args) {
    const Json line = {{"service", service}, {"call", call}, {"args", ToJson(args)}};
    RunLocal<Writer>().Append(DumpJson(line) + '\n');
}

void Flush() {
    RunLocal<Writer>().Flush();
}

}  // namespace Platform::Journal
