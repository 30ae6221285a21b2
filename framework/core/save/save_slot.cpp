#include "framework/core/save/save_slot.h"

#include <filesystem>

#include "framework/core/event/event_system.h"
#include "framework/core/files/file_path.h"
#include "framework/core/save/serialize_helper.h"
#include "framework/core/time/timer.h"
#include "platform/base/files/files.h"
#include "platform/base/text/string_hash.h"

namespace Torvik {
namespace {

constexpr double kAutoSaveSeconds = 180;

/// Also true when that cannot be found out.
bool MayExist(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

}  // namespace

void SaveSlot::Load() {
    if (m_Data) return;
    if (MayExist(path())) {
        if (ReadData()) return;
        m_HasDamagedFile = true;
        MoveDamagedFileAside();
    }
    ResetAsNew();
}

bool SaveSlot::ReadData() {
    m_Data = m_Create();
    return SerializeHelper::Detail::ReadJsonFile(path(), m_Data.get(), encrypted) &&
           ERunner::Run(&IDataClass::OnDataLoadFinish, *m_Data);
}

void SaveSlot::MoveDamagedFileAside() {
    try {
        if (MayExist(path())) Log::w("The save could not be used, and is kept as {0}", MoveAside(path()).string());
        m_HasDamagedFile = false;
    } catch (const FileError& error) {
        Log::e("The save could be neither used nor moved aside, so nothing is saved over it: {0}", error.what());
    }
}

void SaveSlot::ResetAsNew() {
    m_Data = m_Create();
    m_Data->InitWithEmptyData();
    m_Data->SetDataDirty();
    m_Data->OnDataLoadFinish();
}

void SaveSlot::Save(bool force) {
    if (!m_Data || !(force || m_Data->GetIsDataDirty())) return;
    if (m_HasDamagedFile) MoveDamagedFileAside();
    if (!m_HasDamagedFile && SerializeHelper::SerializeJson(path(), m_Data.get(), encrypted)) {
        m_Data->ResetDataDirty();
    } else {
        m_Data->SetDataDirty();
    }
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
