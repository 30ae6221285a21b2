#include "framework/table/table_read_thread_work.h"

#include <fmt/format.h>

#include "framework/core/files/file_mgr.h"
#include "framework/core/log/log.h"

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
    m_Thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

bool TableReadThreadWork::ReadSync(const DTableOnParse& onParse, std::string_view fileName) {
    std::string packageDamage;
    return Read(CreateReadParams(onParse, fileName), packageDamage);
}

namespace {

/// Nothing, with the fault in the log, when the file is there but cannot be read.
std::optional<FileMgr::Bytes> Fetch(FileMgr::Bytes (FileMgr::*read)(std::string_view) const, std::string_view path) {
    try {
        return (FileMgr::S().*read)(path);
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

}  // namespace

bool TableReadThreadWork::Read(const ReadParams& job, std::string& packageDamage) {
    const std::optional<FileMgr::Bytes> downloaded = Fetch(&FileMgr::ReadSyncExtenal, job.filePath);
    if (!downloaded) return false;
    if (*downloaded) {
        // A table begins with the lines that name its columns, so a downloaded file without a line is damaged too.
        if ((*downloaded)->find('\n') != std::string::npos && Parse(job.tableInfo, *downloaded)) return true;
        Log::w("The downloaded table {0} is damaged, so the packaged one is used", job.tableInfo.tableName);
    }
    const std::optional<FileMgr::Bytes> packaged = Fetch(&FileMgr::ReadSyncInternal, job.filePath);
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
