#include "framework/table/table_read_thread_work.h"

#include "framework/core/files/file_mgr.h"
#include "framework/core/log/log.h"

namespace Torvik {

void TableReadThreadWork::AddJob(std::string tableName, DTableOnParse onParse) {
    if (onParse) m_Jobs.push_back({std::move(onParse), std::move(tableName)});
}

void TableReadThreadWork::Start() {
    FileMgr::S().InitStreamingAssetPath();
    m_Thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

bool TableReadThreadWork::ReadSync(const DTableOnParse& onParse, std::string_view fileName) {
    FileMgr::Bytes fileData;
    try {
        fileData = FileMgr::S().ReadSync(TableHelper::GetTableFilePath(fileName));
    } catch (const std::exception& failure) {
        Log::e(failure.what());
        return false;
    }
    try {
        onParse(fileData);
    } catch (const std::exception& failure) {
        Log::e("Parse table error TD{0}", fileName);
        Log::e(failure.what());
    }
    return true;
}

void TableReadThreadWork::Run(const std::stop_token& stop) {
    for (const TDTableMetaData& job : m_Jobs) {
        if (stop.stop_requested()) break;
        if (ReadSync(job.onParse, job.tableName)) ++m_FinishedCount;
    }
    m_IsDone = true;
    m_IsDone.notify_all();
}

}  // namespace Torvik
