#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/save/data_class.h"
#include "platform/base/values/value.h"

namespace Torvik {

/// The data of one class and its file: what stands behind each DataClassHandler, which documents it.
class SaveSlot final : public Object {
public:
    using Creator = std::unique_ptr<IDataClass> (*)();

    SaveSlot(std::string_view className, Creator create) : m_ClassName(className), m_Create(create) {}

    [[nodiscard]] IDataClass* data() const { return m_Data.get(); }
    void Load();
    void Save(bool force);
    void ResetAsNew();

    [[nodiscard]] bool autoSave() const { return m_AutoSave; }
    void setAutoSave(bool on);

    static std::string folder();
    [[nodiscard]] std::string PathOf(std::string_view className) const;
    const std::string& path();
    /// The last save that loaded well, beside the save. It takes the save's place when the save proves damaged or is
    /// missing.
    std::string backupPath() { return path() + ".backup"; }
    void setFileNameKey(std::string key) { m_FileNameKey = std::move(key); }

    bool encrypted = true;

private:
    /// What one file gave.
    struct Reading {
        enum class Outcome { Missing, Loaded, Damaged } outcome;
        /// The file's content when it loaded, and the reason when it is damaged.
        std::string text;
    };

    void LoadSaveOrBackup();
    /// Throws FileError for a file that cannot be read just now, also for want of memory.
    Reading TryRead(const std::string& file);
    /// Throws FileError, and the damaged file stays.
    void MoveDamagedFileAside();
    void Write();
    void OnWritten();
    void OnWriteFailed(const std::exception& error);
    void SaveIfDirty() { Save(false); }
    void OnPauseChange(int key, const Args& args);

    std::string m_ClassName;
    Creator m_Create;
    std::unique_ptr<IDataClass> m_Data;
    std::string m_FileName;
    std::string m_FileNameKey;
    /// A file that could not be used still lies at the path, and must not be written over.
    bool m_HasDamagedFile = false;
    /// The file at the path could not be read, and may be whole: nothing is written in this run.
    bool m_LeftUnread = false;
    /// The content that loaded well and still lies at the path. The first save keeps it as the backup.
    std::optional<std::string> m_LoadedText;
    /// Why the last save failed, as the player was told.
    std::optional<std::string_view> m_Trouble;
    bool m_AutoSave = false;
    int m_AutoSaveTimer = -1;
};

}  // namespace Torvik
