#include "platform/host/host.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include <fmt/format.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/base/core/run_local.h"
#include "platform/base/crypto.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/files/files.h"
#include "platform/host/journal.h"
#include "platform/host/prefs.h"
#include "platform/host/stand_in.h"

namespace Platform::Host {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDeviceIdBytes = 16;

struct State {
    fs::path dataFolder;
    FileDescriptor lock;
    fs::path packagePath = fs::read_symlink("/proc/self/exe").replace_filename("oreloop.obb");
    std::atomic<bool> isWriting = false;
    std::mutex deviceIdMutex;
    std::string deviceId;
    /// Drawn before the folder was written.
    bool isDeviceIdWaiting = false;
    /// Why what stands at device_id is no file, until BeginWriting keeps it aside.
    std::optional<std::string> deviceIdInTheWay;
};

[[noreturn]] void RefuseUnwritable(const fs::path& folder, std::error_code reason) {
    throw std::runtime_error(fmt::format("The data folder {} cannot be written ({}): choose another with --data-dir.",
                                         folder.string(), reason.message()));
}

/// The lock holds nothing, but a link in its place could lead it out of the folder, and anything else that is no
/// regular file is as good as a damaged one.
FileDescriptor OpenLock(const fs::path& file) {
    try {
        return OpenToAppend(file);
    } catch (const NotAFileError& error) {
        LogSink::Write(LogType::Warning, fmt::format("{}: it is kept as {}, and a new lock is made.", error.what(),
                                                     MoveAside(file).string()));
        return OpenToAppend(file);
    }
}

FileDescriptor LockFolder(const fs::path& folder) {
    std::error_code error;
    MakeFolders(folder, error);
    if (error) RefuseUnwritable(folder, error);
    FileDescriptor lock;
    try {
        lock = OpenLock(folder / "lock");
    } catch (const FileError& failure) {
        RefuseUnwritable(folder, failure.reason());
    }
    if (access(folder.c_str(), W_OK) != 0) RefuseUnwritable(folder, {errno, std::generic_category()});
    if (flock(lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(
            fmt::format("{} is already running on the data folder {}: close it, or choose another with --data-dir.",
                        appName(), folder.string()));
    }
    return lock;
}

/// Whether the game replaces a file of this name in the data folder itself: the preferences, the device id, the
/// store's payments, and the copies of downloaded pictures and texts, whose names begin with "Photos\".
bool IsReplacedInDataFolder(std::string_view name) {
    return name == "prefs.json" || name == "device_id" || name == "store.json" || name.starts_with("Photos\\");
}

/// The folders of the data folder that are the game's alone and in which it replaces files: the downloads, the
/// portraits and the captures. The save cleans its own.
constexpr std::array<std::string_view, 3> kOwnFolders = {"Res", "portrait", "Capture"};

/// What replacements that a kill cut short left behind. The data folder may be one that the player keeps other files
/// in, whose names may look the same.
void RemoveLeftovers(const fs::path& folder) {
    RemoveLeftoverTemporaries(folder, &IsReplacedInDataFolder);
    for (const std::string_view own : kOwnFolders) RemoveLeftoverTemporariesBelow(folder / own);
}

bool IsDeviceId(std::string_view text) {
    return text.size() == 2 * kDeviceIdBytes && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// The id that the file keeps, or nothing if a new one must be drawn. Something that is no file stays in its place
/// until the folder is written. Throws FileError for a file that cannot be read just now, which must not be drawn over.
std::string ReadDeviceId(State& state, const fs::path& file) {
    std::optional<std::string> id;
    try {
        id = ReadFile(file);
    } catch (const NotAFileError& error) {
        state.deviceIdInTheWay = error.what();
        return {};
    }
    if (!id || IsDeviceId(*id)) return id.value_or("");
    LogSink::Write(LogType::Warning, fmt::format("{} is damaged: a new device id is drawn.", file.string()));
    return {};
}

void WriteDeviceId(const std::string& id) {
    Guarded([&] { ReplaceFile(dataFolder() / "device_id", id); });
}

void KeepDeviceIdAside(State& state) {
    const std::lock_guard lock(state.deviceIdMutex);
    if (!state.deviceIdInTheWay) return;
    const fs::path file = state.dataFolder / "device_id";
    Guarded([&] {
        LogSink::Write(LogType::Warning, fmt::format("{}: it is kept as {}, and a new device id is drawn.",
                                                     *state.deviceIdInTheWay, MoveAside(file).string()));
    });
    state.deviceIdInTheWay.reset();
}

utsname AboutSystem() {
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

void Open(const fs::path& dataDir) {
    State& state = RunLocal<State>();
    const fs::path folder = (fs::current_path() / dataDir / "").lexically_normal().parent_path();
    state.lock = LockFolder(folder);
    state.dataFolder = folder;
    try {
        state.deviceId = ReadDeviceId(state, folder / "device_id");
        Prefs::Load(folder / "prefs.json");
    } catch (const FileError& error) {
        throw std::runtime_error(LeftUnread(error));
    }
    Journal::Open(folder / "services.jsonl");
}

void LoadServiceScript(std::string_view packagedText) {
    if (!packagedText.empty()) StandIns::ApplyScript(packagedText, "The package's services.json");
    const fs::path file = dataFolder() / "services.json";
    Guarded([&] {
        if (const std::optional<std::string> text = ReadFile(file)) StandIns::ApplyScript(*text, file.string());
    });
}

void BeginWriting() {
    State& state = RunLocal<State>();
    if (state.isWriting.exchange(true)) return;
    // Only with the lock, since another instance that holds the folder may be replacing a file.
    RemoveLeftovers(state.dataFolder);
    KeepDeviceIdAside(state);
    Prefs::Save();
    {
        const std::lock_guard lock(state.deviceIdMutex);
        if (std::exchange(state.isDeviceIdWaiting, false)) WriteDeviceId(state.deviceId);
    }
    Journal::BeginWriting();
}

bool isWriting() {
    return RunLocal<State>().isWriting;
}

void Close(Closing closing) {
    StandIns::Stop();
    if (closing == Closing::SaveFiles) {
        BeginWriting();
        Prefs::Save();
    }
    Journal::Flush();
}

fs::path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return fs::path(data) / "oreloop";
    const char* home = std::getenv("HOME");
    if (home && *home != '\0') return fs::path(home) / ".local/share/oreloop";
    throw std::runtime_error(
        "There is no home folder to keep the data in: set HOME, or name a folder with --data-dir.");
}

const fs::path& dataFolder() {
    const State& state = RunLocal<State>();
    if (!state.lock) throw std::logic_error("The data folder has not been opened");
    return state.dataFolder;
}

const fs::path& packagePath() {
    return RunLocal<State>().packagePath;
}

void setPackagePath(const fs::path& path) {
    RunLocal<State>().packagePath = path;
}

std::string appName() {
    return "Oreloop";
}

std::string appIdentifier() {
    return "com.meridel.oreloop";
}

std::string appVersion() {
    return ORELOOP_VERSION;
}

std::string deviceId() {
    State& state = RunLocal<State>();
    const std::lock_guard lock(state.deviceIdMutex);
    if (state.deviceId.empty()) {
        state.deviceId = Crypto::ToHex(Crypto::RandomBytes(kDeviceIdBytes));
        if (state.isWriting) {
            WriteDeviceId(state.deviceId);
        } else {
            state.isDeviceIdWaiting = true;
        }
    }
    return state.deviceId;
}

std::string deviceModel() {
    const utsname system = AboutSystem();
    return fmt::format("PC ({})", std::data(system.machine));
}

std::string operatingSystem() {
    const utsname system = AboutSystem();
    return fmt::format("{} {}", std::data(system.sysname), std::data(system.release));
}

bool isNetworkReachable() {
    return kHostService.Setting("reachable", true);
}

}  // namespace Platform::Host
