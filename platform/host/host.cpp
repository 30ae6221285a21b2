#include "platform/host/host.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/utsname.h>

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
    std::mutex deviceIdMutex;
    std::string deviceId;
};

[[noreturn]] void RefuseUnwritable(const fs::path& folder, std::error_code reason) {
    throw std::runtime_error(fmt::format("The data folder {} cannot be written ({}): choose another with --data-dir.",
                                         folder.string(), reason.message()));
}

FileDescriptor LockFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) RefuseUnwritable(folder, error);
    FileDescriptor lock(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (!lock || access(folder.c_str(), W_OK) != 0) RefuseUnwritable(folder, {errno, std::generic_category()});
    if (flock(lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(
            fmt::format("{} is already running on the data folder {}: close it, or choose another with --data-dir.",
                        appName(), folder.string()));
    }
    return lock;
}

std::string LoadOrDrawDeviceId() {
    const fs::path file = dataFolder() / "device_id";
    std::string id;
    Guarded([&] { id = ReadFile(file).value_or(""); });
    if (id.size() == 2 * kDeviceIdBytes && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
    id = Crypto::ToHex(Crypto::RandomBytes(kDeviceIdBytes));
    Guarded([&] { ReplaceFile(file, id); });
    return id;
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
    // Only now, since another instance that holds the folder may be replacing a file.
    RemoveLeftoverTemporaries(folder);
    Prefs::Load(folder / "prefs.json");
    Journal::Open(folder / "services.jsonl");
}

void LoadServiceScript(std::string_view packagedText) {
    if (!packagedText.empty()) StandIns::ApplyScript(packagedText, "The package's services.json");
    const fs::path file = dataFolder() / "services.json";
    Guarded([&] {
        if (const std::optional<std::string> text = ReadFile(file)) StandIns::ApplyScript(*text, file.string());
    });
}

void Close(Closing closing) {
    StandIns::Stop();
    if (closing == Closing::SaveFiles) Prefs::Save();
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
    if (state.deviceId.empty()) state.deviceId = LoadOrDrawDeviceId();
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
