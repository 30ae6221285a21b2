#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton/singleton.h"
#include "platform/base/files/zip_archive.h"

namespace Torvik {

/// Reads files by relative path: from the search folders, else from below "assets/" in the package. Its const
/// functions may be used from any thread. A file that is there but cannot be read throws FileError.
class FileMgr final : public TSingleton<FileMgr> {
public:
    using Bytes = std::optional<std::string>;

    /// A package that cannot be opened fails the run.
    void OnSingletonInit() override;
    void InitStreamingAssetPath();
    void AddSearchPath(std::string dir);

    /// In the package, letter case does not matter.
    [[nodiscard]] bool FileExists(std::string_view fileRelativePath) const;
    /// In the package alone, and in that very letter case.
    [[nodiscard]] bool FindResInAppInternal(std::string_view fileRelativePath) const;

    /// A file that is nowhere is an error in the log.
    [[nodiscard]] Bytes ReadSync(std::string_view fileRelativePath) const;
    /// From the search folders alone.
    [[nodiscard]] Bytes ReadSyncExtenal(std::string_view fileRelativePath) const;
    /// From the package alone.
    [[nodiscard]] Bytes ReadSyncInternal(std::string_view fileRelativePath) const;
    [[nodiscard]] Bytes ReadSyncByAbsoluteFilePath(std::string_view absoluteFilePath) const;

    /// On a plain file, or on an inner path, "<package>/!/assets/...". Null if there is none.
    [[nodiscard]] std::unique_ptr<std::istream> OpenReadStream(std::string_view absFilePath) const;
    /// Appends the inner path of every entry whose name ends with `fileName`.
    void GetFileInInner(std::string_view fileName, std::vector<std::string>& outResult) const;

    /// A plain file in a search folder, else one among the streaming assets.
    [[nodiscard]] std::optional<std::string> FindFilePath(std::string_view file) const;
    /// Empty if no search folder has it.
    [[nodiscard]] std::string FindFilePathInExteral(std::string_view file) const;
    [[nodiscard]] std::optional<std::string> FindFilePathInternal(std::string_view file) const;

private:
    [[nodiscard]] Bytes ReadDataInAndriodApk(std::string_view fileRelativePath, std::string_view nameForLog) const;

    /// Guards the two paths below.
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_SearchDirList;
    std::string m_StreamingAssetsPath;
    std::optional<ZipArchive> m_ZipFile;
};

}  // namespace Torvik
