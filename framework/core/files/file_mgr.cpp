#include "framework/core/files/file_mgr.h"

#include <fstream>
#include <sstream>

#include "framework/core/files/file_path.h"
#include "framework/core/log/log.h"
#include "platform/base/text/text.h"
#include "platform/engine/application.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/host/host.h"

namespace Torvik {
namespace {

constexpr std::string_view kInnerMark = "!/assets/";

std::string EntryName(std::string_view fileRelativePath) {
    return "assets/" + std::string(fileRelativePath);
}

}  // namespace

void FileMgr::OnSingletonInit() {
    try {
        AddSearchPath(FilePath::persistentDataPath4Res());
        InitStreamingAssetPath();
        if (!m_ZipFile) m_ZipFile.emplace(Host::packagePath());
    } catch (const std::exception& error) {
        Log::e("FileMgr OnSingletonInit==》{0}/n", error.what());
        // Without it every table would read as missing, and the game would play on with nothing.
        Application::Fail(UnusablePackage(error));
    }
}

void FileMgr::InitStreamingAssetPath() {
    const std::string& path = FilePath::streamingAssetsPath();
    const std::lock_guard lock(m_Mutex);
    m_StreamingAssetsPath = path;
}

void FileMgr::AddSearchPath(std::string dir) {
    const std::lock_guard lock(m_Mutex);
    m_SearchDirList.push_back(std::move(dir));
}

bool FileMgr::FileExists(std::string_view fileRelativePath) const {
    return !FindFilePathInExteral(fileRelativePath).empty() ||
           (m_ZipFile && m_ZipFile->Contains(EntryName(fileRelativePath), LetterCase::Ignore));
}

bool FileMgr::FindResInAppInternal(std::string_view fileRelativePath) const {
    return m_ZipFile && m_ZipFile->Contains(EntryName(fileRelativePath), LetterCase::Respect);
}

FileMgr::Bytes FileMgr::ReadSync(std::string_view fileRelativePath) const {
    if (Bytes bytes = ReadSyncExtenal(fileRelativePath)) return bytes;
    return ReadSyncInternal(fileRelativePath);
}

FileMgr::Bytes FileMgr::ReadSyncExtenal(std::string_view fileRelativePath) const {
    return ReadSyncByAbsoluteFilePath(FindFilePathInExteral(fileRelativePath));
}

FileMgr::Bytes FileMgr::ReadSyncInternal(std::string_view fileRelativePath) const {
    return ReadDataInAndriodApk(fileRelativePath, fileRelativePath);
}

FileMgr::Bytes FileMgr::ReadSyncByAbsoluteFilePath(std::string_view absoluteFilePath) const {
    return FilePath::IsPlainFile(absoluteFilePath) ? ReadFile(absoluteFilePath) : std::nullopt;
}

FileMgr::Bytes FileMgr::ReadDataInAndriodApk(std::string_view fileRelativePath, std::string_view nameForLog) const {
    if (!m_ZipFile) {
        Log::e("can't open apk");
        return std::nullopt;
    }
    Bytes bytes = m_ZipFile->Read(EntryName(fileRelativePath), LetterCase::Ignore);
    if (!bytes) Log::e("Can't Find File {0}", nameForLog);
    return bytes;
}

std::unique_ptr<std::istream> FileMgr::OpenReadStream(std::string_view absFilePath) const {
    if (Text::Contains(absFilePath, ".apk/") || Text::Contains(absFilePath, ".obb/")) {
        const std::size_t mark = absFilePath.find(kInnerMark);
        if (mark == std::string_view::npos) return nullptr;
        Bytes bytes = ReadDataInAndriodApk(absFilePath.substr(mark + kInnerMark.size()), absFilePath);
        return bytes ? std::make_unique<std::istringstream>(*std::move(bytes)) : nullptr;
    }

    if (!FilePath::IsPlainFile(absFilePath)) return nullptr;
    auto file = std::make_unique<std::ifstream>(std::string(absFilePath), std::ios::binary);
    if (!*file) throw FileError("Cannot open " + std::string(absFilePath));
    return file;
}

void FileMgr::GetFileInInner(std::string_view fileName, std::vector<std::string>& outResult) const {
    if (!m_ZipFile) return;
    for (const ZipArchive::Entry& entry : m_ZipFile->entries()) {
        if (entry.name.ends_with(fileName)) outResult.push_back(m_ZipFile->path().string() + "/!/" + entry.name);
    }
}

std::optional<std::string> FileMgr::FindFilePath(std::string_view file) const {
    const std::string external = FindFilePathInExteral(file);
    return external.empty() ? FindFilePathInternal(file) : external;
}

std::string FileMgr::FindFilePathInExteral(std::string_view file) const {
    const std::lock_guard lock(m_Mutex);
    for (const std::string& dir : m_SearchDirList) {
        if (std::string path = dir + "/" + std::string(file); FilePath::IsPlainFile(path)) return path;
    }
    return {};
}

std::optional<std::string> FileMgr::FindFilePathInternal(std::string_view file) const {
    const std::lock_guard lock(m_Mutex);
    const std::string path = m_StreamingAssetsPath + std::string(file);
    return FilePath::IsPlainFile(path) ? std::optional(path) : std::nullopt;
}

}  // namespace Torvik
