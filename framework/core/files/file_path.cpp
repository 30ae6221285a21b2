#include "framework/core/files/file_path.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "platform/base/core/run_local.h"
#include "platform/base/files/files.h"
#include "platform/host/host.h"

namespace Torvik::FilePath {
namespace {

namespace fs = std::filesystem;

struct Roots {
    const std::string data = Host::dataFolder().string() + "/";
    const std::string streaming = Host::packagePath().string() + "/!/assets/";
};

const std::string& MadeOnce(std::string_view subFolder) {
    struct Folder {
        std::string path;
        bool isMade = false;
    };
    struct Folders {
        std::mutex mutex;
        std::map<std::string_view, Folder> made;
    };
    auto& folders = RunLocal<Folders>();
    const std::lock_guard lock(folders.mutex);
    Folder& folder = folders.made[subFolder];
    if (folder.path.empty()) folder.path = persistentDataPath() + std::string(subFolder);
    // Made at the first call once the data folder is written, which may come after the first call of all.
    if (!folder.isMade && Host::isWriting()) {
        folder.isMade = true;
        GetPersistentPath(subFolder);
    }
    return folder.path;
}

void Collect(const fs::path& folder, std::string_view name, fs::file_type type, std::vector<std::string>& found) {
    std::vector<fs::path> subfolders;
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
        if (entry.path().filename() == name && entry.status(unreadable).type() == type) found.push_back(entry.path());
        if (fs::is_directory(entry.symlink_status(unreadable))) subfolders.push_back(entry.path());
    }
    for (const fs::path& subfolder : subfolders) Collect(subfolder, name, type, found);
}

}  // namespace

const std::string& persistentDataPath() {
    return RunLocal<Roots>().data;
}

const std::string& streamingAssetsPath() {
    return RunLocal<Roots>().streaming;
}

const std::string& persistentDataPath4Res() {
    return MadeOnce("Res/");
}

const std::string& persistentDataPath4Photo() {
    return MadeOnce("Photos\\");
}

const std::string& persistentDownloadCachePath() {
    return MadeOnce("Download/");
}

std::string GetPersistentPath(std::string_view subFolder) {
    const std::string path = persistentDataPath() + std::string(subFolder);
    // A start that is refused leaves the data folder as it was.
    if (!Host::isWriting()) return path;
    // A folder that cannot be made is reported by whoever writes into it.
    std::error_code ignored;
    Platform::MakeFolders(path, ignored);
    return path;
}

std::string GetResPathInPersistentOrStream(std::string_view relativePath) {
    const std::string downloaded = persistentDataPath4Res() + std::string(relativePath);
    return IsPlainFile(downloaded) ? downloaded : streamingAssetsPath() + std::string(relativePath);
}

std::string GetParentDir(std::string_view dir, int floor) {
    for (; floor > 0 && dir.find('/') != std::string_view::npos; --floor) dir = dir.substr(0, dir.rfind('/'));
    return std::string(dir);
}

void GetFileInFolder(std::string_view dirName, std::string_view fileName, std::vector<std::string>& outResult) {
    Collect(fs::absolute(dirName), fileName, fs::file_type::regular, outResult);
}

void GetFolderInFolder(std::string_view dirName, std::string_view fileName, std::vector<std::string>& outResult) {
    Collect(fs::absolute(dirName), fileName, fs::file_type::directory, outResult);
}

bool IsPlainFile(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace Torvik::FilePath
