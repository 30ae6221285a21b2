#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/core/files/file_path.h"
#include "framework/table/table_meta_data.h"

namespace Testing {

/// Puts a table file where it takes the place of the package's.
inline void WriteTable(std::string_view name, std::string_view text) {
    const std::filesystem::path file =
        Torvik::FilePath::persistentDataPath4Res() + Torvik::TableHelper::GetTableFilePath(name);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// A table file with the columns Id and Value.
inline std::string TextTable(std::string_view rows) {
    return "Key\tText\nstring\tstring\nId\tValue\n" + std::string(rows);
}

}  // namespace Testing
