#include "framework/core/save/save_slot.h"

#include <cerrno>
#include <filesystem>
#include <new>
#include <utility>

#include "framework/core/event/event_system.h"
#include "framework/core/event/runner.h"
#include "framework/core/files/file_path.h"
#include "framework/core/save/player_notice.h"
#include "framework/core/save/serialize_helper.h"
#include "framework/core/time/timer.h"
#include "platform/base/files/files.h"
#include "platform/base/text/format.h"
#include "platform/base/text/string_hash.h"
#include "platform/engine/application.h"

namespace Torvik {
namespace {

constexpr double kAutoSaveSeconds = 180;

/// Also true when that cannot be found out.
bool MayExist(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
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
    RemoveLeftoverTemporaries(folder());
    try {
        LoadSaveOrBackup();
    } catch (const FileError& error) {
        // A new game saved now would take the place of progress that may well be whole.
        m_LeftUnread = true;
        ResetAsNew();
        Application::Fail(LeftUnread(error));
    }
}

void SaveSlot::LoadSaveOrBackup() {
    Reading save = TryRead(path());
    if (save.outcome == Reading::Outcome::Loaded) {
        m_LoadedText = std::move(save.text);
        return;
    }

    // Read before anything moves, so that a backup that cannot be read leaves both files where they are. A missing
    // save beside a backup is one that an earlier start moved aside and was killed before it saved.
    const std::string backup = backupPath();
    const Reading fallback = TryRead(backup);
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
    if (damaged) {
        Log::w("A new game begins in place of the save {0}", path());
        PlayerNotice::Show("Your save was damaged, so a new game began");
    }
    ResetAsNew();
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
    } catch (const std::bad_alloc&) {
        m_Data.reset();
        throw NoMemoryToRead(file);
    } catch (const std::exception& error) {
        m_Data.reset();
        return {Reading::Outcome::Damaged, error.what()};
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
    // is there neither a loadable save nor a loadable backup.
    if (m_LoadedText) {
        ReplaceFile(backupPath(), *m_LoadedText);
        m_LoadedText.reset();
    }
    ReplaceFile(path(), text);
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
