#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "framework/table/table_meta_data.h"

namespace Torvik {

/// One batch of tables, read and parsed in order on a thread of its own. A downloaded copy of a table that cannot be
/// read or parsed gives way to the packaged one. A table that fails is logged and the batch goes on. Destroying a
/// running batch lets the current table end and drops the others.
class TableReadThreadWork {
public:
    /// One job.
    struct ReadParams {
        TDTableMetaData tableInfo;
        std::string filePath;
    };

    static ReadParams CreateReadParams(DTableOnParse onParse, std::string_view tableName);

    /// Before Start. A job without a parse function is ignored.
    void AddJob(std::string_view tableName, DTableOnParse onParse);
    /// Once. Throws ThreadError if the thread cannot be started.
    void Start();
    /// Blocks until the started batch is done.
    void Wait() const { m_IsDone.wait(false); }

    /// Once it is true, all that the parse functions wrote can be seen.
    [[nodiscard]] bool IsDone() const { return m_IsDone; }
    /// A table whose packaged file could not be read is never counted.
    [[nodiscard]] int finishedCount() const { return m_FinishedCount; }
    [[nodiscard]] int readMaxCount() const { return static_cast<int>(m_Jobs.size()); }
    /// Once it is done: the first table of the package that could not be read or parsed; empty if there was none.
    /// The package was built with such a table, so nothing can stand in for it.
    [[nodiscard]] const std::string& packageDamage() const { return m_PackageDamage; }

    /// One job, on the calling thread. False when the packaged file could not be read.
    static bool ReadSync(const DTableOnParse& onParse, std::string_view fileName);

private:
    /// Sets `packageDamage` if the packaged table is used and fails.
    static bool Read(const ReadParams& job, std::string& packageDamage);
    void Run(const std::stop_token& stop);

    std::vector<ReadParams> m_Jobs;
    /// Written by the thread before it is done.
    std::string m_PackageDamage;
    std::atomic<int> m_FinishedCount = 0;
    std::atomic<bool> m_IsDone = false;
    /// Last, so that it is joined before the rest goes.
    std::jthread m_Thread;
};

}  // namespace Torvik
