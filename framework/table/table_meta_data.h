#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/base/core/delegate.h"
#include "platform/base/core/run_local.h"

namespace Torvik {

/// The bytes of a table file; none when there is no such file.
using TableBytes = std::optional<std::string_view>;
using DTableOnParse = Delegate<void(TableBytes fileData)>;

/// How a table is read: `onParse` gets the file "config/<tableName>.txt", on the reader thread.
struct TDTableMetaData {
    DTableOnParse onParse;
    std::string tableName;
};

using TableList = std::vector<TDTableMetaData>;

/// The lists that a table module fills before loading.
struct TableConfig {
    static TableConfig& S() { return RunLocal<TableConfig>(); }

    TableList preLoadTableArray;
    TableList delayLoadTableArray;
};

namespace TableHelper {

inline std::string GetTableFilePath(std::string_view tableName) {
    return "config/" + std::string(tableName) + ".txt";
}

}  // namespace TableHelper
}  // namespace Torvik
