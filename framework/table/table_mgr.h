#pragma once

#include <memory>

#include "framework/core/singleton/singleton.h"
#include "framework/table/table_read_thread_work.h"
#include "platform/engine/scene/routine.h"

namespace Torvik {

/// Reads batches of tables off the main thread. `onLoadFinish` runs on the main thread once every table is handled.
///
///     actor()->StartRoutine(TableMgr::S().PreReadAll({this, &TableModule::OnTableLoadFinish}));
class TableMgr final : public TSingleton<TableMgr> {
public:
    /// Reads TableConfig's preLoadTableArray.
    Routine PreReadAll(Action onLoadFinish);
    /// Also keeps isLoading and tableReadProgress.
    Routine ReadAll(TableList tables, Action onLoadFinish);
    /// Reads both of TableConfig's lists, and blocks until that is done.
    void ReloadAll();

    /// A batch that has not been started.
    static std::unique_ptr<TableReadThreadWork> CreateTableReadJobs(const TableList& first,
                                                                    const TableList& second = {});

    [[nodiscard]] bool isLoading() const { return m_IsLoading; }
    /// 0 to 1.
    [[nodiscard]] float tableReadProgress() const { return m_TableReadProgress; }

private:
    float m_TableReadProgress = 0;
    bool m_IsLoading = false;
};

}  // namespace Torvik
