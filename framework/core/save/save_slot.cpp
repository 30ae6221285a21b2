#include "framework/core/save/save_slot.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <new>
#include <utility>

#include <sys/stat.h>

#include "framework/core/event/event_system.h"
#include "framework/core/event/runner.h"
#include "framework/core/files/file_path.h"
#include "framework/core/save/player_notice.h"
#include "framework/core/save/serialize_helper.h"
#include "framework/core/time/timer.h"
#include "platform/base/crypto.h"
#include "platform/base/files/files.h"
#include "platform/base/text/format.h"
#include "platform/base/text/string_hash.h"
#include "platform/engine/application.h"

namespace Torvik {
namespace {

namespace fs = std::filesystem;

constexpr double kAutoSaveSeconds = 180;

/// Also true when that cannot be found out.
bool MayExist(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

/// Whether `name` is one that MoveAside gives to `original` (".damaged", or ".damaged." and a number).
bool IsKeptAside(std::string_view name, std::string_view original) {
    constexpr std::string_view kMark = ".damaged";
    if (!name.starts_with(original) || !name.substr(original.size()).starts_with(kMark)) return false;
    const std::string_view number = name.substr(original.size() + kMark.size());
    return number.empty() || (number.size() > 1 && number[0] == '.' &&
                              std::ranges::all_of(number.substr(1), [](char c) { return c >= '0' && c <= '9'; }));
}

/// When the content at the name was last written. A name that has gone since counts as the oldest.
using WrittenAt = std::pair<std::time_t, long>;
WrittenAt WrittenAtOf(const fs::path& file) {
    struct stat about {};
    if (lstat(file.c_str(), &about) != 0) return {std::numeric_limits<std::time_t>::min(), 0};
    return {about.st_mtim.tv_sec, about.st_mtim.tv_nsec};
}

bool IsRegularFile(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() == fs::file_type::regular;
}

/// Words for the player, who can do something about the first two.
std::string_view CauseOf(const std::exception& error) {
    const auto* const fileError = dynamic_cast<const FileError*>(&error);
    switch (fileError ? fileError->reason().value() : 0) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "the disk is full";
        case EACCES:
        case EPERM:
        case EROFS: return "the save folder cannot be written";
        default: return "the save cannot be written";
    }
}

}  // namespace

void SaveSlot::Load() {
    if (m_Data) return;
    try {
        LoadSaveOrBackup();
        // Only now, so that a start that is refused for the save leaves them as it leaves every file.
        RemoveLeftoverTemporaries(folder());
    } catch (const FileError& error) {
        Refuse(LeftUnread(error));
    } catch (const std::bad_alloc&) {
        Refuse(LeftUnread(NoMemoryToRead(path())));
    }
}

void SaveSlot::Refuse(std::string reason) {
    // A new game saved now would take the place of progress that may well be whole.
    m_LeftUnread = true;
    ResetAsNew();
    Application::Fail(std::move(reason));
}

void SaveSlot::LoadSaveOrBackup() {
    Reading save = TryRead(path());
    if (save.outcome == Reading::Outcome::Loaded) {
        m_LoadedText = std::move(save.text);
        return;
    }

    // Read before anything moves, so that a file that cannot be read leaves every file where it is. A missing save
    // beside a backup is one that an earlier start moved aside and was killed before it saved.
    const std::string backup = backupPath();
    const Reading fallback = TryRead(backup);
    const std::optional<std::string> copy =
        fallback.outcome == Reading::Outcome::Loaded ? std::nullopt : LoadKeptCopy();
    const bool damaged = save.outcome == Reading::Outcome::Damaged;
    if (damaged) {
        Log::w("The save {0} could not be used: {1}", path(), save.text);
        m_HasDamagedFile = true;
        try {
            MoveDamagedFileAside();
        } catch (const FileError& error) {
            Log::e("The save could be neither used nor moved aside, so nothing is saved over it: {0}", error.what());
        }
    }
    if (fallback.outcome == Reading::Outcome::Loaded) {
        Log::w("The backup {0} was loaded in place of the save", backup);
        if (damaged) PlayerNotice::Show("Your save was damaged, so its backup was loaded");
        m_Data->SetDataDirty();
        return;
    }
    if (fallback.outcome == Reading::Outcome::Damaged) {
        Log::w("The backup {0} could not be used either: {1}", backup, fallback.text);
        ERunner::Run([&] { Log::w("The backup is kept as {0}", MoveAside(backup).string()); });
    }
    if (copy) {
        Log::w("The copy {0} that an earlier start kept aside was loaded in place of the save", *copy);
        PlayerNotice::Show("Your save was damaged, so a copy kept aside was loaded");
        m_Data->SetDataDirty();
        return;
    }
    if (damaged) {
        Log::w("A new game begins in place of the save {0}", path());
        PlayerNotice::Show("Your save was damaged, so a new game began");
    }
    ResetAsNew();
}

std::optional<std::string> SaveSlot::LoadKeptCopy() {
    for (const std::string& copy : KeptCopies()) {
        Reading reading = TryRead(copy);
        if (reading.outcome == Reading::Outcome::Loaded) {
            // The first save keeps it as the backup, for there is no other.
            m_LoadedText = std::move(reading.text);
            return copy;
        }
    }
    return std::nullopt;
}

std::vector<std::string> SaveSlot::KeptCopies() {
    const std::string save = fs::path(path()).filename();
    const std::string backup = save + ".backup";
    std::vector<std::pair<WrittenAt, std::string>> copies;
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder())) {
            const std::string name = entry.path().filename();
            if (IsKeptAside(name, save) || IsKeptAside(name, backup)) {
                copies.emplace_back(WrittenAtOf(entry.path()), entry.path());
            }
        }
    } catch (const fs::filesystem_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory) return {};
        throw FileError(Format("Cannot read {0}: {1}", folder(), error.code().message()), error.code());
    }
    std::ranges::sort(copies, std::greater{});
    std::vector<std::string> newestFirst;
    for (auto& [written, copy] : copies) newestFirst.push_back(std::move(copy));
    return newestFirst;
}

SaveSlot::Reading SaveSlot::TryRead(const std::string& file) {
    std::optional<std::string> text;
    try {
        text = ReadFile(file);
    } catch (const NotAFileError& error) {
        return {Reading::Outcome::Damaged, error.what()};
    }
    if (!text) return {Reading::Outcome::Missing, {}};
    try {
        m_Data = m_Create();
        SerializeHelper::Detail::FromFileText(*text, m_Data.get(), encrypted);
        m_Data->OnDataLoadFinish();
        return {Reading::Outcome::Loaded, *std::move(text)};
    } catch (const DataError& error) {
        m_Data.reset();
        return {Reading::Outcome::Damaged, error.what()};
    } catch (const Crypto::Error& error) {
        m_Data.reset();
        return {Reading::Outcome::Damaged, error.what()};
    } catch (const std::bad_alloc&) {
        m_Data.reset();
        throw NoMemoryToRead(file);
    } catch (const std::exception& error) {
        // Nothing shows that the content is at fault, so the file may be whole.
        m_Data.reset();
        throw FileError(Format("Cannot read {0}: {1}", file, error.what()), {});
    }
}

void SaveSlot::MoveDamagedFileAside() {
    if (MayExist(path())) Log::w("The save {0} is kept as {1}", path(), MoveAside(path()).string());
    m_HasDamagedFile = false;
}

void SaveSlot::ResetAsNew() {
    m_Data = m_Create();
    m_Data->InitWithEmptyData();
    m_Data->SetDataDirty();
    m_Data->OnDataLoadFinish();
}

void SaveSlot::Save(bool force) {
    if (!m_Data || m_LeftUnread || !(force || m_Data->GetIsDataDirty())) return;
    try {
        // Until the damaged file is out of the way nothing is saved, which is a failed save like any other.
        if (m_HasDamagedFile) MoveDamagedFileAside();
        Write();
        m_Data->ResetDataDirty();
        OnWritten();
    } catch (const std::exception& error) {
        m_Data->SetDataDirty();
        OnWriteFailed(error);
    }
}

void SaveSlot::Write() {
    const std::string text = SerializeHelper::Detail::ToFileText(m_Data.get(), encrypted);
    // The backup is in place before the save is replaced, and each of the two is replaced whole, so that at no moment
    // is there neither a loadable save nor a loadable backup. When the backup cannot be written, the old one still
    // stands, and the save is replaced all the same.
    if (m_LoadedText) WriteBackup();
    ReplaceFile(path(), text);
}

void SaveSlot::WriteBackup() {
    const std::string backup = backupPath();
    try {
        if (MayExist(backup) && !IsRegularFile(backup)) {
            Log::w("The backup {0} is not a regular file, and is kept as {1}", backup, MoveAside(backup).string());
        }
        ReplaceFile(backup, *m_LoadedText);
        m_LoadedText.reset();
    } catch (const FileError& error) {
        // Tried again at each save, and told once.
        if (!std::exchange(m_BackupFailed, true)) {
            Log::e("The backup {0} could not be written, so the save is written without it: {1}", backup, error.what());
        }
    }
}

void SaveSlot::OnWritten() {
    if (!std::exchange(m_Trouble, std::nullopt)) return;
    Log::i("The save {0} is written again", path());
    PlayerNotice::Show("Progress is being saved again");
}

void SaveSlot::OnWriteFailed(const std::exception& error) {
    Log::e("The save {0} could not be written, and the game plays on: {1}", path(), error.what());
    const std::string_view cause = CauseOf(error);
    if (std::exchange(m_Trouble, cause) == cause) return;
    PlayerNotice::Show(Format("Progress is not being saved: {0}", cause));
}

void SaveSlot::setAutoSave(bool on) {
    if (std::exchange(m_AutoSave, on) == on) return;

    EventSystem& events = EventSystem::S();
    const OnEvent onPause(this, &SaveSlot::OnPauseChange);
    const OnEvent onQuit(this, &SaveSlot::SaveIfDirty);
    if (on) {
        events.Register(EngineEventID::OnAfterApplicationPauseChange, onPause);
        events.Register(EngineEventID::OnApplicationQuit, onQuit);
        m_AutoSaveTimer =
            Timer::S().Post2Really({this, [this](int) { SaveIfDirty(); }}, kAutoSaveSeconds, Timer::kForever);
    } else {
        events.UnRegister(EngineEventID::OnAfterApplicationPauseChange, onPause);
        events.UnRegister(EngineEventID::OnApplicationQuit, onQuit);
        if (const Ref<Timer> timer = Timer::Existing()) timer->Cancel(std::exchange(m_AutoSaveTimer, -1));
    }
}

void SaveSlot::OnPauseChange(int /*key*/, const Args& args) {
    if (args[0].As<bool>()) SaveIfDirty();
}

std::string SaveSlot::folder() {
    return FilePath::GetPersistentPath("/cache/");
}

std::string SaveSlot::PathOf(std::string_view className) const {
    return folder() + (encrypted ? std::to_string(StringHash(className)) : std::string(className));
}

const std::string& SaveSlot::path() {
    if (m_FileName.empty()) m_FileName = PathOf(m_ClassName) + m_FileNameKey;
    return m_FileName;
}

}  // namespace Torvik
