#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/save/save_slot.h"
#include "platform/base/core/run_local.h"

namespace Torvik {

/// Keeps the one instance of the IDataClass T, and its file. For the main thread.
template <class T>
class DataClassHandler {
public:
    /// Null before Load.
    static Ref<T> data() { return static_cast<T*>(slot().data()); }

    /// Reads the file, or makes new data; only the first call does anything. A damaged file is moved aside and the
    /// backup loaded in its place if it can be, or else the newest copy that an earlier start kept aside, as for a
    /// missing file. A file that cannot be read just now fails the run, and is kept.
    static void Load() { slot().Load(); }
    /// Writes the file if the data is dirty, or with `force`. After a failure it stays dirty.
    static void Save(bool force) { slot().Save(force); }
    static void ResetAsNew() { slot().ResetAsNew(); }

    /// Whether dirty data is saved every three minutes, on pause and on quit.
    static bool autoSave() { return slot().autoSave(); }
    static void setAutoSave(bool on) { slot().setAutoSave(on); }
    static void EnableAutoSave() { setAutoSave(true); }
    static void DisableAutoSave() { setAutoSave(false); }

    /// Fixed when it is first asked for.
    static const std::string& dataFilePath() { return slot().path(); }
    static std::string persistentDataPath4Recorder() { return SaveSlot::folder(); }
    /// The file of any data class, without a key.
    template <class Other>
    static std::string GetDataFilePathByType() {
        return slot().PathOf(Other::kClassName);
    }
    /// A suffix of the file's name.
    static void SetFileNameKey(std::string key) { slot().setFileNameKey(std::move(key)); }
    /// Whether the file's name is hashed and its content encrypted, as they are at first.
    static bool& ENCRY() { return slot().encrypted; }

private:
    static SaveSlot& slot() {
        struct Own {
            SaveSlot slot{T::kClassName, []() -> std::unique_ptr<IDataClass> { return std::make_unique<T>(); }};
        };
        return RunLocal<Own>().slot;
    }
};

}  // namespace Torvik
