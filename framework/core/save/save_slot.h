#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    /// Ends the run without writing anything, for the reason given.
    void Refuse(std::string reason);
    void LoadSaveOrBackup();
    /// Loads the newest of KeptCopies that loads now, and gives its path. Throws FileError as TryRead does.
    std::optional<std::string> LoadKeptCopy();
    /// The copies of the save and of its backup that earlier starts kept aside as damaged, the newest first. They
    /// may hold progress all the same, as when a package with other save settings ran in between. Throws FileError.
    std::vector<std::string> KeptCopies();
    /// Only content that proves bad is damage. Throws FileError for a file that cannot be read just now, also for want
    /// of memory, and for any other failure, which says nothing of the file.
    Reading TryRead(const std::string& file);
    /// Throws FileError, and the damaged file stays.
    void MoveDamagedFileAside();
    void Write();
    /// Keeps m_LoadedText as the backup, after moving aside whatever is no file in its place.
    void WriteBackup();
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
    /// The backup could not be written in this run, which the log has told.
    bool m_BackupFailed = false;
    /// Why the last save failed, as the player was told.
    std::optional<std::string_view> m_Trouble;
    bool m_AutoSave = false;
    int m_AutoSaveTimer = -1;
};

}  // namespace Torvik
