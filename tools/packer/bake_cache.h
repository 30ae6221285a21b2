#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Packer {

/// Results that are slow to make, kept on disk. Any number of threads and processes may share a folder.
class BakeCache {
public:
    explicit BakeCache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    /// What `bake` gives, or gave before. `input` must hold all that the result depends on.
    std::string Get(std::string_view input, const std::function<std::string()>& bake) const;

private:
    std::filesystem::path m_Folder;
};

}  // namespace Packer
