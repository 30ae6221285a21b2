/*
 * Runs batches of table reads on a worker thread and waits for them, either by polling once a
 * frame from a routine or by blocking. Each path builds a batch, starts it, and looks at the
 * package damage only when the batch is done, because the worker may write it until then. Damage
 * fails the run and withholds the finish callback.
 */
#include "framework/table/table_mgr.h"

#include <algorithm>

#include "platform/engine/application.h"
#include "platform/engine/assets/asset_library.h"

namespace Torvik {

namespace {

/// False, with the run failing, if a packaged table is damaged: start-up must not go on to anything that writes.
bool IsSound(const TableReadThreadWork& work) {
    if (work.packageDamage().empty()) return true;
    Application::Fail(DamagedPackage(work.packageDamage()));
    return false;
}

}  // namespace

Routine TableMgr::PreReadAll(Action onLoadFinish) {
    const auto work = CreateTableReadJobs(TableConfig::S().preLoadTableArray);
    work->Start();
    while (!work->IsDone()) co_await NextFrame();
    if (IsSound(*work)) onLoadFinish();
}

Routine TableMgr::ReadAll(TableList tables, Action onLoadFinish) {
    m_IsLoading = true;
    const auto work = CreateTableReadJobs(tables);
    work->Start();
    while (!work->IsDone()) {
        // An empty batch would divide 0 by 0, hence the 1; with 3 of 4 tables counted this gives
        // 0.75.
        m_TableReadProgress =
            static_cast<float>(work->finishedCount()) / static_cast<float>(std::max(1, work->readMaxCount()));
        co_await NextFrame();
    }
    // Cleared before the callback, so that code run from it already sees loading as over.
    m_IsLoading = false;
    if (IsSound(*work)) onLoadFinish();
}

void TableMgr::ReloadAll() {
    const auto work = CreateTableReadJobs(TableConfig::S().preLoadTableArray, TableConfig::S().delayLoadTableArray);
    work->Start();
    work->Wait();
    IsSound(*work);
}

std::unique_ptr<TableReadThreadWork> TableMgr::CreateTableReadJobs(const TableList& first, const TableList& second) {
    auto work = std::make_unique<TableReadThreadWork>();
    for (const TableList* tables : {&first, &second}) {
        for (const TDTableMetaData& table : *tables) work->AddJob(table.tableName, table.onParse);
    }
    return work;
}

}  // namespace Torvik
