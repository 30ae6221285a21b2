#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/files/files.h"

namespace Platform {

enum class LetterCase { Respect, Ignore };

/// Reads the files of a zip archive. It may be used from several threads at once.
class ZipArchive {
public:
    struct Entry {
        std::string name;
        /// Unpacked, in bytes.
        std::uint64_t size = 0;
        std::uint64_t index = 0;
    };

    /// Throws FileError for a file that is missing or is no sound archive, with the system's reason for one that cannot
    /// be read.
    explicit ZipArchive(const std::filesystem::path& path);
    /// An archive held in memory, such as one that was an entry of another. `name` is for messages.
    ZipArchive(std::string bytes, const std::filesystem::path& name);
    ZipArchive(ZipArchive&& other) noexcept;
    ZipArchive& operator=(ZipArchive&& other) noexcept;
    ~ZipArchive();

    [[nodiscard]] const std::filesystem::path& path() const;
    /// The files, without the folders, in the archive's order.
    [[nodiscard]] const std::vector<Entry>& entries() const;
    /// Null if there is none.
    [[nodiscard]] const Entry* Find(std::string_view name, LetterCase letterCase = LetterCase::Respect) const;
    [[nodiscard]] bool Contains(std::string_view name, LetterCase letterCase = LetterCase::Respect) const {
        return Find(name, letterCase) != nullptr;
    }

    /// Throws FileError if the entry is damaged.
    [[nodiscard]] std::string Read(const Entry& entry) const;
    /// Reads every entry to its end, which tests its checksum. Throws FileError for the first that is damaged.
    void Verify() const;
    /// Nothing if there is no such entry.
    [[nodiscard]] std::optional<std::string> Read(std::string_view name,
                                                  LetterCase letterCase = LetterCase::Respect) const;

private:
    struct State;

    std::unique_ptr<State> m_State;
};

}  // namespace Platform
