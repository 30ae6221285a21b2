#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The application's place on the device. Open and Close are for the main thread; between them all else may be used
/// from any thread.
namespace Platform::Host {

/// Makes and locks the data folder, loads the preferences and the device id, and starts the journal of the stand-ins.
/// Throws std::runtime_error with one line for the player if the folder cannot be written, another instance has it, or
/// a file that the game would write back cannot be read just now; the files are then left as they are.
///
/// Nothing more is written to the folder until BeginWriting, so that a start that is refused later leaves it as it
/// was: the preferences, the device id and the journal wait in memory, and the folders that the game makes wait too.
void Open(const std::filesystem::path& dataDir);
/// Writes what waits, and from now on writes at once. Done when the start is through, or by Close with SaveFiles.
void BeginWriting();
/// Whether the data folder is written yet. Any thread.
bool isWriting();
/// Gives the stand-ins their script: the packaged text, and over it the data folder's services.json if there is one.
void LoadServiceScript(std::string_view packagedText);
enum class Closing { SaveFiles, KeepFiles };
/// Stops the stand-ins' answers, so that no thread of theirs outlives what it calls, and writes out the journal and the
/// preferences, unless the run failed and must leave the files as they are: then what waits is dropped. The folder
/// stays locked to the end of the run.
void Close(Closing closing = Closing::SaveFiles);

/// $XDG_DATA_HOME/oreloop, or its equivalent in the home folder.
std::filesystem::path DefaultDataFolder();
/// Absolute, without a separator at its end. Throws std::logic_error before Open.
const std::filesystem::path& dataFolder();

/// The package beside the program, unless another was set at start.
const std::filesystem::path& packagePath();
void setPackagePath(const std::filesystem::path& path);

std::string appName();
/// In reverse domain form.
std::string appIdentifier();
std::string appVersion();

/// 32 hexadecimal digits, drawn at random and kept in the data folder.
std::string deviceId();
std::string deviceModel();
std::string operatingSystem();

/// Whether there is a network: "reachable" under "host" in the script.
bool isNetworkReachable();

}  // namespace Platform::Host
