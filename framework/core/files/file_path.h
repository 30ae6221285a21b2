#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/prelude.h"

/// The application's folders, from any thread. Those inside the data folder are made when they are first asked for
/// once the host writes the data folder (Host::BeginWriting); whoever writes a file into one makes it in any case.
namespace Torvik::FilePath {

// Each is a prefix to which a name is appended as it stands.
const std::string& persistentDataPath();
/// "<package>/!/assets/", which FileMgr::OpenReadStream and the loading of bundles understand.
const std::string& streamingAssetsPath();
const std::string& persistentDataPath4Res();
/// Ends in a backslash, so the files named with it lie beside the folder.
const std::string& persistentDataPath4Photo();
const std::string& persistentDownloadCachePath();

/// Makes the folder at every call, if it is missing and the data folder is written.
std::string GetPersistentPath(std::string_view subFolder);
/// The downloaded file if there is one, else the shipped one.
std::string GetResPathInPersistentOrStream(std::string_view relativePath);
/// Cut at its last "/", up to `floor` times.
std::string GetParentDir(std::string_view dir, int floor);

/// Appends the full path of every file of that name below `dirName`. Links to folders are not followed.
void GetFileInFolder(std::string_view dirName, std::string_view fileName, std::vector<std::string>& outResult);
/// The same for folders.
void GetFolderInFolder(std::string_view dirName, std::string_view fileName, std::vector<std::string>& outResult);

/// False for a folder, and for whatever cannot be examined.
bool IsPlainFile(std::string_view path);

}  // namespace Torvik::FilePath
