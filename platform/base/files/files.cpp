#include "platform/base/files/files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <system_error>
#include <tuple>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

namespace Platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view verb, const fs::path& path) {
    const std::error_code reason(errno, std::generic_category());
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), reason.message()), reason);
}

[[noreturn]] void RefuseNotAFile(const fs::path& path) {
    throw NotAFileError(fmt::format("{} is not a regular file", path.string()));
}

/// The name of the file that a temporary file of FileReplacement was to replace, from the temporary file's name as
/// mkostemp fills it in; nothing for any other name.
std::optional<std::string_view> TargetOfTemporary(std::string_view name) {
    constexpr std::string_view kMark = ".tmp-";
    constexpr std::size_t kFilled = 6;
    if (name.size() <= kMark.size() + kFilled) return std::nullopt;
    const std::string_view filled = name.substr(name.size() - kFilled);
    name.remove_suffix(kFilled);
    if (!name.ends_with(kMark) ||
        !std::ranges::all_of(filled, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; })) {
        return std::nullopt;
    }
    name.remove_suffix(kMark.size());
    return name;
}

/// Removes the regular files among `entries` that are temporary files of one of the game's own.
template <class Entries>
void RemoveTemporaries(Entries entries, std::error_code& stop, const std::function<bool(std::string_view)>& isOwn) {
    for (; !stop && entries != Entries(); entries.increment(stop)) {
        std::error_code ignored;
        if (entries->symlink_status(ignored).type() != fs::file_type::regular) continue;
        const fs::path name = entries->path().filename();
        const std::optional<std::string_view> target = TargetOfTemporary(name.native());
        if (target && isOwn(*target)) fs::remove(entries->path(), ignored);
    }
}

void WriteAll(const FileDescriptor& file, std::string_view content, const fs::path& path) {
    while (!content.empty()) {
        const ssize_t count = write(file.get(), content.data(), content.size());
        if (count < 0 && errno != EINTR) Fail("write", path);
        if (count > 0) content.remove_prefix(static_cast<std::size_t>(count));
    }
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

std::string ReadRest(const FileDescriptor& file, const fs::path& path) {
    std::string content;
    std::array<char, 16384> piece{};
    while (const ssize_t count = read(file.get(), piece.data(), piece.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) content.append(piece.data(), static_cast<std::size_t>(count));
    }
    return content;
}

/// The length of the file up to the end of its last whole line.
off_t WholeLinesLength(const FileDescriptor& file, const fs::path& path) {
    struct stat about {};
    if (fstat(file.get(), &about) != 0) Fail("read", path);
    std::array<char, 4096> piece{};
    for (off_t end = about.st_size; end > 0;) {
        const off_t start = std::max<off_t>(0, end - static_cast<off_t>(piece.size()));
        const ssize_t count = pread(file.get(), piece.data(), static_cast<std::size_t>(end - start), start);
        if (count < 0) Fail("read", path);
        const std::size_t last = std::string_view(piece.data(), static_cast<std::size_t>(count)).rfind('\n');
        if (last != std::string_view::npos) return start + static_cast<off_t>(last) + 1;
        end = start;
    }
    return 0;
}

}  // namespace

std::string LeftUnread(const FileError& error) {
    return fmt::format("{}. Nothing was changed: mend that, and start again.", error.what());
}

FileError NoMemoryToRead(const fs::path& path) {
    const std::error_code reason = std::make_error_code(std::errc::not_enough_memory);
    return {fmt::format("Cannot read {}: {}", path.string(), reason.message()), reason};
}

std::optional<std::string> ReadFile(const fs::path& path) {
    // Opening a device may already do something. The check after the open covers a file that is swapped in between.
    struct stat about {};
    if (stat(path.c_str(), &about) == 0 && !S_ISREG(about.st_mode)) RefuseNotAFile(path);
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file) Fail("read", path);
    if (fstat(file.get(), &about) != 0) Fail("read", path);
    if (!S_ISREG(about.st_mode)) RefuseNotAFile(path);
    try {
        return ReadRest(file, path);
    } catch (const std::bad_alloc&) {
        // What was read is freed by now, which leaves memory for the message.
        throw NoMemoryToRead(path);
    }
}

void ReplaceFile(const fs::path& path, std::string_view content) {
    FileReplacement replacement(path);
    replacement.Write(content);
    replacement.Commit();
}

FileDescriptor OpenToAppend(const fs::path& path) {
    const int flags = O_RDWR | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    FileDescriptor file(open(path.c_str(), flags | O_CREAT | O_EXCL, kFileMode));
    if (file) {
        fchmod(file.get(), kFileMode);
        return file;
    }
    if (errno == EEXIST) file = FileDescriptor(open(path.c_str(), flags));
    struct stat about {};
    if (!file && lstat(path.c_str(), &about) == 0 && !S_ISREG(about.st_mode)) RefuseNotAFile(path);
    if (!file || fstat(file.get(), &about) != 0) Fail("write", path);
    if (!S_ISREG(about.st_mode)) RefuseNotAFile(path);
    return file;
}

void AppendToFile(const fs::path& path, std::string_view content) {
    WriteAll(OpenToAppend(path), content, path);
}

void AppendLines(const fs::path& path, std::string_view lines) {
    const FileDescriptor file = OpenToAppend(path);
    const off_t whole = WholeLinesLength(file, path);
    // Cutting back never needs space on the disk. Where it fails all the same, the next append cuts.
    std::ignore = ftruncate(file.get(), whole);
    try {
        WriteAll(file, lines, path);
    } catch (const FileError&) {
        std::ignore = ftruncate(file.get(), whole);
        throw;
    }
}

void MakeFolders(const fs::path& folder, std::error_code& error) {
    error.clear();
    fs::path made;
    for (const fs::path& part : folder.lexically_normal()) {
        made /= part;
        if (part.empty()) continue;
        if (mkdir(made.c_str(), kFolderMode) == 0) {
            chmod(made.c_str(), kFolderMode);
        } else if (errno != EEXIST) {
            error.assign(errno, std::generic_category());
            return;
        }
    }
    if (!fs::is_directory(folder, error) && !error) error = std::make_error_code(std::errc::not_a_directory);
}

fs::path MoveAside(const fs::path& path) {
    fs::path aside = path.string() + ".damaged";
    std::error_code unknown;
    for (int number = 2; fs::exists(fs::symlink_status(aside, unknown)); ++number) {
        aside = fmt::format("{}.damaged.{}", path.string(), number);
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0) Fail("move", path);
    return aside;
}

void RemoveLeftoverTemporaries(const fs::path& folder) {
    RemoveLeftoverTemporaries(folder, [](std::string_view) { return true; });
}

void RemoveLeftoverTemporaries(const fs::path& folder, const std::function<bool(std::string_view name)>& isOwn) {
    std::error_code stop;
    RemoveTemporaries(fs::directory_iterator(folder, stop), stop, isOwn);
}

void RemoveLeftoverTemporariesBelow(const fs::path& folder) {
    std::error_code stop;
    // A link would lead the removal out of the game's folders.
    if (!fs::is_directory(fs::symlink_status(folder, stop))) return;
    RemoveTemporaries(fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, stop),
                      stop, [](std::string_view) { return true; });
}

FileReplacement::FileReplacement(fs::path target)
    : m_Target(std::move(target)), m_Temporary(m_Target.string() + ".tmp-XXXXXX") {
    std::error_code reportedByNextCall;
    MakeFolders(FolderOf(m_Target), reportedByNextCall);
    m_File = FileDescriptor(mkostemp(m_Temporary.data(), O_CLOEXEC));
    if (!m_File) Fail("write", m_Target);
    // The umask may have taken away the owner's own rights.
    fchmod(m_File.get(), kFileMode);
}

FileReplacement::~FileReplacement() {
    if (m_File) unlink(m_Temporary.c_str());
}

void FileReplacement::Write(std::string_view content) {
    WriteAll(m_File, content, m_Target);
}

void FileReplacement::Commit() {
    if (fsync(m_File.get()) != 0) Fail("write", m_Target);
    if (std::rename(m_Temporary.c_str(), m_Target.c_str()) != 0) Fail("replace", m_Target);
    m_File = FileDescriptor();
    // The rename lasts through a power cut only once the folder is on disk too. Not every file system can do that.
    const FileDescriptor folder(open(FolderOf(m_Target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) fsync(folder.get());
}

}  // namespace Platform
