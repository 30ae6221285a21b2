#pragma once

#include <filesystem>

#include "platform/base/crypto.h"
#include "tools/packer/prelude.h"

namespace Packer {

/// A new, empty folder inside `parent`, removed with all that it holds when this ends.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::filesystem::path& parent)
        : m_Path(std::filesystem::absolute(parent) / ("scratch-" + Crypto::ToHex(Crypto::RandomBytes(8)))) {
        std::filesystem::create_directories(m_Path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace Packer
