#include "framework/table/table_read_thread_work.h"

#include <filesystem>

#include <fmt/format.h>

#include "framework/core/files/file_mgr.h"
#include "framework/core/log/log.h"
#include "platform/base/core/threads.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/files/files.h"

namespace Torvik {

TableReadThreadWork::ReadParams TableReadThreadWork::CreateReadParams(DTableOnParse onParse,
                                                                      std::string_view tableName) {
    return {{std::move(onParse), std::string(tableName)}, TableHelper::GetTableFilePath(tableName)};
}

void TableReadThreadWork::AddJob(std::string_view tableName, DTableOnParse onParse) {
    if (onParse) m_Jobs.push_back(CreateReadParams(std::move(onParse), tableName));
}

void TableReadThreadWork::Start() {
    FileMgr::S().InitStreamingAssetPath();
    m_Thread = StartThread<std::jthread>([this](const std::stop_token& stop) { Run(stop); });
}

bool TableReadThreadWork::ReadSync(const DTableOnParse& onParse, std::string_view fileName) {
    std::string packageDamage;
    return Read(CreateReadParams(onParse, fileName), packageDamage);
}

namespace {

/// Nothing, with the fault in the log, when the file is there but cannot be read.
std::optional<FileMgr::Bytes> Fetch(std::string_view path) {
    try {
        return FileMgr::S().ReadSyncInternal(path);
    } catch (const std::exception& failure) {
        Log::e(failure.what());
        return std::nullopt;
    }
}

/// False, with the fault in the log, when the text is no table. The parser is the table's own, and may throw anything.
bool Parse(const TDTableMetaData& table, const FileMgr::Bytes& bytes) {
    try {
        table.onParse(bytes);
        return true;
    } catch (...) {
        Log::e("Parse table error TD{0}", table.tableName);
        Log::e(std::current_exception());
        return false;
    }
}

/// For a file that cannot be read, the system's words alone: the message would name the file a second time.
std::string Why(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const FileError& error) {
        if (error.reason()) return error.reason().message();
        return error.what();
    } catch (...) {
        return ExceptionText(failure);
    }
}

/// Whether the table has been read from a downloaded copy. One that is there and cannot be read or parsed, whatever
/// the reason, gives way to the packaged one, with one line in the log.
bool ReadDownloaded(const TableReadThreadWork::ReadParams& job) {
    const FileMgr& files = FileMgr::S();
    const std::string path = files.FindFilePathInExteral(job.filePath);
    if (path.empty()) return false;
    std::string fault;
    try {
        const FileMgr::Bytes bytes = files.ReadSyncByAbsoluteFilePath(path);
        if (!bytes) return false;
        // A table begins with the lines that name its columns, so a downloaded file without a line is damaged too.
        if (bytes->find('\n') == std::string::npos) {
            fault = "it has no line";
        } else {
            job.tableInfo.onParse(bytes);
            return true;
        }
    } catch (...) {
        fault = Why(std::current_exception());
    }
    Log::w("The downloaded table {0} cannot be used, so the packaged one is: {1}",
           std::filesystem::path(path).lexically_normal().string(), fault);
    return false;
}

}  // namespace

bool TableReadThreadWork::Read(const ReadParams& job, std::string& packageDamage) {
    if (ReadDownloaded(job)) return true;
    const std::optional<FileMgr::Bytes> packaged = Fetch(job.filePath);
    if (!packaged) {
        packageDamage = fmt::format("{} cannot be read", job.filePath);
        return false;
    }
    // A missing table is the parse function's to judge; one that the package has must be sound.
    if (!Parse(job.tableInfo, *packaged) && *packaged) packageDamage = fmt::format("{} is no table", job.filePath);
    return true;
}

void TableReadThreadWork::Run(const std::stop_token& stop) {
    for (const ReadParams& job : m_Jobs) {
        if (stop.stop_requested()) break;
        std::string packageDamage;
        if (Read(job, packageDamage)) ++m_FinishedCount;
        if (m_PackageDamage.empty()) m_PackageDamage = std::move(packageDamage);
    }
    m_IsDone = true;
    m_IsDone.notify_all();
}

}  // namespace Torvik
