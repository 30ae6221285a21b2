#pragma once

#include "framework/core/prelude.h"
#include "platform/base/values/fields.h"

namespace Torvik {

/// Whether there are changes that have not been saved.
class DataDirtyRecorder final : public Object {
public:
    void SetIsDirty(bool dirty) { m_IsDirty = dirty; }
    [[nodiscard]] bool GetIsDirty() const { return m_IsDirty; }

private:
    bool m_IsDirty = false;
};

/// A piece of saved data. All pieces of one data class share a recorder; without one, a piece is never dirty.
class DataDirtyHandler {
public:
    void SetDirtyRecorder(Ref<DataDirtyRecorder> recorder) { m_Recorder = recorder; }
    [[nodiscard]] bool GetIsDataDirty() const { return m_Recorder && m_Recorder->GetIsDirty(); }
    void SetDataDirty() { Record(true); }
    void ResetDataDirty() { Record(false); }

protected:
    [[nodiscard]] Ref<DataDirtyRecorder> recorder() const { return m_Recorder; }

private:
    void Record(bool dirty) {
        if (m_Recorder) m_Recorder->SetIsDirty(dirty);
    }

    Ref<DataDirtyRecorder> m_Recorder;
};

/// Data that outlasts the run, kept by a DataClassHandler. A data class attaches its recorder in its constructor, and
/// declares the name from which that of its file is made:
///
///     static constexpr std::string_view kClassName = "Meridel.Game.GameData";
class IDataClass : public Object, public DataDirtyHandler {
public:
    /// The fields that are saved.
    virtual void Describe(Fields& fields) = 0;
    /// Gives new data its first values.
    virtual void InitWithEmptyData() {}
    /// After every load, of a file or of new data. An exception refuses the file, which is then treated as damaged.
    virtual void OnDataLoadFinish() {}
};

}  // namespace Torvik
