/*
 * Opens a zip archive from a file or from memory, lists its files once, and unpacks them on
 * demand. Both constructors fill a State and call its Open, which builds the entry list and the
 * name lookup; these do not change afterwards, so finding a name takes no lock. Reading and
 * verifying both go through Stream, which holds the mutex because all threads share one libzip
 * handle.
 */
#include "platform/base/files/zip_archive.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <mutex>

#include <fmt/format.h>
#include <zip.h>

#include "platform/base/text/text.h"

namespace Platform {
namespace {

struct ZipError : zip_error_t {
    ZipError() { zip_error_init(this); }
    ZipError(const ZipError&) = delete;
    ZipError& operator=(const ZipError&) = delete;
    ~ZipError() { zip_error_fini(this); }
};

}  // namespace

struct ZipArchive::State {
    // Expects `path` to be set already, since the messages name it. A null source means that
    // creating it failed, and `error` then holds the reason.
    void Open(zip_source_t* source, ZipError& error) {
        if (source) archive.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
        if (!archive) {
            // An opened archive owns its source; after a failure it still has to be freed here.
            // Null is accepted.
            zip_source_free(source);
            // No right to the file, too many open files: the system's reason, since the file may well be whole.
            if (zip_error_system_type(&error) == ZIP_ET_SYS) {
                const std::error_code reason(zip_error_code_system(&error), std::generic_category());
                throw FileError(fmt::format("Cannot read {}: {}", path.string(), reason.message()), reason);
            }
            throw FileError(fmt::format("Cannot open {}: {}", path.string(), zip_error_strerror(&error)));
        }
        const auto count = static_cast<std::uint64_t>(zip_get_num_entries(archive.get(), 0));
        for (std::uint64_t index = 0; index < count; ++index) {
            zip_stat_t about;
            if (zip_stat_index(archive.get(), index, 0, &about) != 0) Fail("an entry", zip_strerror(archive.get()));
            if (std::string_view(about.name).ends_with('/')) continue;
            // The position in `entries` differs from libzip's index once a folder is skipped: for
            // "a/" followed by "a/b.txt", the file has position 0 and index 1. Of two entries with
            // the same name, emplace keeps the first.
            positions.emplace(about.name, entries.size());
            entries.push_back({about.name, about.size, index});
        }
    }

    /// Gives `take` the entry's bytes piece by piece, and throws FileError unless they are whole.
    void Stream(const Entry& entry, const std::function<void(std::string_view)>& take) {
        // Held during the calls to `take` as well, and not recursive: `take` must not read from
        // this archive. The entry's file is declared after the lock, so it is closed before the
        // lock is released.
        const std::lock_guard lock(mutex);
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), entry.index, 0),
                                                                      &zip_fclose);
        if (!file) Fail(entry.name, zip_strerror(archive.get()));

        // The stated size is not trusted with memory, and the checksum is only tested on reading to the very end.
        std::array<char, 16384> piece{};
        std::uint64_t total = 0;
        // An entry of 20000 bytes arrives as 16384 and 3616, and a third read returns 0, which is
        // where a wrong checksum shows up as an error.
        while (const zip_int64_t count = zip_fread(file.get(), piece.data(), piece.size())) {
            if (count < 0) Fail(entry.name, zip_file_strerror(file.get()));
            total += static_cast<std::uint64_t>(count);
            // Stops before the surplus piece reaches `take`, so no more than the stated size is
            // ever handed on. The check below then throws, as it does for an entry that ends
            // early.
            if (total > entry.size) break;
            take({piece.data(), static_cast<std::size_t>(count)});
        }
        if (total != entry.size) Fail(entry.name, "it is not of the stated size");
    }

    [[noreturn]] void Fail(std::string_view entry, std::string_view reason) const {
        throw FileError(fmt::format("Cannot read {} of {}: {}", entry, path.string(), reason));
    }

    std::filesystem::path path;
    std::string bytes;
    std::vector<Entry> entries;
    std::map<std::string, std::size_t, std::less<>> positions;
    std::mutex mutex;
    // Declared last so that it is destroyed first, while `bytes`, which an archive in memory reads
    // from, still exists.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive{nullptr, &zip_discard};
};

ZipArchive::ZipArchive(const std::filesystem::path& path) : m_State(std::make_unique<State>()) {
    m_State->path = path;
    ZipError error;
    m_State->Open(zip_source_file_create(path.c_str(), 0, -1, &error), error);
}

ZipArchive::ZipArchive(std::string bytes, const std::filesystem::path& name) : m_State(std::make_unique<State>()) {
    // libzip would take no bytes at all for an archive without entries.
    if (bytes.empty()) throw FileError(fmt::format("Cannot open {}: it is empty", name.string()));
    m_State->path = name;
    m_State->bytes = std::move(bytes);
    ZipError error;
    // The source points into the State's string without copying it, and the 0 keeps libzip from
    // freeing it. The string must therefore stay unchanged while the archive is open.
    m_State->Open(zip_source_buffer_create(m_State->bytes.data(), m_State->bytes.size(), 0, &error), error);
}

// Only the pointer to the State moves, so the buffer and any Entry pointers stay valid. The object
// moved from has no State, and can only be destroyed or assigned to.
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
ZipArchive::~ZipArchive() = default;

const std::filesystem::path& ZipArchive::path() const {
    return m_State->path;
}

const std::vector<ZipArchive::Entry>& ZipArchive::entries() const {
    return m_State->entries;
}

const ZipArchive::Entry* ZipArchive::Find(std::string_view name, LetterCase letterCase) const {
    // An exact match wins even where case is ignored. Otherwise the first match in the archive's
    // order is taken, by a search through all entries.
    if (const auto exact = m_State->positions.find(name); exact != m_State->positions.end()) {
        return &entries()[exact->second];
    }
    if (letterCase == LetterCase::Respect) return nullptr;
    const auto found = std::ranges::find_if(
        entries(), [name](const Entry& entry) { return Text::EqualsIgnoreCase(entry.name, name); });
    return found == entries().end() ? nullptr : &*found;
}

std::string ZipArchive::Read(const Entry& entry) const {
    std::string content;
    m_State->Stream(entry, [&content](std::string_view piece) { content.append(piece); });
    return content;
}

void ZipArchive::Verify() const {
    for (const Entry& entry : entries()) m_State->Stream(entry, [](std::string_view) {});
}

std::optional<std::string> ZipArchive::Read(std::string_view name, LetterCase letterCase) const {
    const Entry* entry = Find(name, letterCase);
    return entry ? std::optional(Read(*entry)) : std::nullopt;
}

}  // namespace Platform
