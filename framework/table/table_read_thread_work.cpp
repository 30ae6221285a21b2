#include "framework/table/table_read_thread_work.h"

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
    return Read(CreateReadParams(onParse, fileName));
}

bool TableReadThreadWork::Read(const ReadParams& job) {
    FileMgr::Bytes fileData;
    try {
        fileData = FileMgr::S().ReadSync(job.filePath);
    } catch (const std::exception& failure) {
        Log::e(failure.what());
        return false;
    }
    try {
        job.tableInfo.onParse(fileData);
    } catch (const std::exception& failure) {
        Log::e("Parse table error TD{0}", job.tableInfo.tableName);
        Log::e(failure.what());
    }
    return true;
}

void TableReadThreadWork::Run(const std::stop_token& stop) {
    for (const ReadParams& job : m_Jobs) {
        if (stop.stop_requested()) break;
        if (Read(job)) ++m_FinishedCount;
    }
    m_IsDone = true;
    m_IsDone.notify_all();
}

}  // namespace Torvik
