#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include <sys/types.h>

#include "platform/base/files/file_descriptor.h"

namespace Platform {

/// The message names the file and the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    FileError(const std::string& message, std::error_code reason) : std::runtime_error(message), m_Reason(reason) {}

    /// The system's reason, where there is one: a full disk and a folder that cannot be written call for other words.
    [[nodiscard]] std::error_code reason() const { return m_Reason; }

private:
    std::error_code m_Reason;
};

/// The one line for the player that refuses a run for a file that the game writes back and cannot read just now:
/// nothing is written over the file, which may well hold what the player would lose.
std::string LeftUnread(const FileError& error);

/// The FileError for a file that there was no memory to read or decode: one that cannot be read just now, which is no
/// damage.
FileError NoMemoryToRead(const std::filesystem::path& path);

/// Something other than a regular file stands where a file should: a folder, a FIFO, a device. It was not read, since
/// reading a FIFO or a device may never end; to the caller it is as good as a damaged file.
class NotAFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole file; nothing if there is none. Throws NotAFileError for something that is no regular file, which it does
/// not open, and FileError for a file that is there and cannot be read just now (no right to it, too many open files,
/// no memory).
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Whatever happens, the file holds either its old content or all of the new. Makes the folder if it is missing.
/// Throws FileError.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// The modes of the files and folders that the program makes, whatever the umask: they are for the player alone.
inline constexpr mode_t kFileMode = 0600;
inline constexpr mode_t kFolderMode = 0700;

/// Opens a regular file to append to it, or makes it with kFileMode. Neither follows a symbolic link, which could lead
/// anywhere, nor waits for the reader of a FIFO: anything that is no regular file throws NotAFileError. Throws
/// FileError.
FileDescriptor OpenToAppend(const std::filesystem::path& path);
/// Through OpenToAppend.
void AppendToFile(const std::filesystem::path& path, std::string_view content);
/// AppendToFile for whole lines, so that the file can be read line by line: a line that a full disk or a kill cut
/// short is cut off, by the append that fails or else by the next one.
void AppendLines(const std::filesystem::path& path, std::string_view lines);

/// Makes the folder and those missing above it, with kFolderMode. One that is there keeps its modes.
void MakeFolders(const std::filesystem::path& folder, std::error_code& error);

/// Renames a file to "<name>.damaged", or "<name>.damaged.2" and so on if that is taken, and gives the new path.
/// Throws FileError.
std::filesystem::path MoveAside(const std::filesystem::path& path);

/// Removes the temporary files of replacements that a kill cut short, "<name>.tmp-XXXXXX", from a folder that is the
/// game's own (not from its subfolders). Only for a folder that no other program writes into at the same time. Throws
/// nothing.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder);
/// The same for a folder that the player may share: only the temporary files of those names that `isOwn` gives as the
/// game's, since a name of that form may also be the player's.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder,
                               const std::function<bool(std::string_view name)>& isOwn);
/// The same for a folder that is the game's own, and every folder below it. A link in its place is left alone.
void RemoveLeftoverTemporariesBelow(const std::filesystem::path& folder);

/// ReplaceFile for content that arrives in pieces: it goes to a temporary file beside the target, which is removed
/// unless Commit succeeds. The new file has kFileMode. Everything throws FileError.
class FileReplacement {
public:
    explicit FileReplacement(std::filesystem::path target);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    void Write(std::string_view content);
    /// Flushes to disk and renames.
    void Commit();

private:
    std::filesystem::path m_Target;
    std::string m_Temporary;
    FileDescriptor m_File;
};

}  // namespace Platform
