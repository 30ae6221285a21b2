#include "platform/base/files/files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <system_error>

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

/// The name that FileReplacement gives its temporary file, as mkostemp fills it in.
bool IsTemporaryName(std::string_view name) {
    constexpr std::string_view kMark = ".tmp-";
    constexpr std::size_t kFilled = 6;
    if (name.size() <= kMark.size() + kFilled) return false;
    const std::string_view filled = name.substr(name.size() - kFilled);
    return name.substr(name.size() - kFilled - kMark.size(), kMark.size()) == kMark &&
           std::ranges::all_of(filled, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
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

/// Opens a regular file to append to it, or makes it. Neither follows a symbolic link, which could lead anywhere, nor
/// waits for the reader of a FIFO.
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

/// Whether the file has content whose last byte is no line end.
bool EndsMidLine(const FileDescriptor& file, const fs::path& path) {
    struct stat about {};
    if (fstat(file.get(), &about) != 0) Fail("read", path);
    char last = '\n';
    if (about.st_size > 0 && pread(file.get(), &last, 1, about.st_size - 1) != 1) Fail("read", path);
    return last != '\n';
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

void AppendToFile(const fs::path& path, std::string_view content) {
    WriteAll(OpenToAppend(path), content, path);
}

void AppendLines(const fs::path& path, std::string_view lines) {
    const FileDescriptor file = OpenToAppend(path);
    if (EndsMidLine(file, path)) WriteAll(file, "\n", path);
    WriteAll(file, lines, path);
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
    std::error_code stop;
    for (fs::directory_iterator entry(folder, stop); !stop && entry != fs::directory_iterator();
         entry.increment(stop)) {
        std::error_code ignored;
        if (entry->symlink_status(ignored).type() == fs::file_type::regular &&
            IsTemporaryName(entry->path().filename().native())) {
            fs::remove(entry->path(), ignored);
        }
    }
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
