#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/prelude.h"

namespace Torvik {

/// Flags and counters by key, for the main thread. Nothing is stored until Save.
class IDataRecord {
public:
    virtual ~IDataRecord() = default;

    virtual void Init() = 0;
    virtual void Reset() = 0;
    virtual void Save() = 0;

    [[nodiscard]] virtual bool GetBool(std::string_view key, bool defaultValue = false) const = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    [[nodiscard]] virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    [[nodiscard]] virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void AddInt(std::string_view key, int offset) = 0;
};

namespace DataRecord {

/// A DataRecord_Default, unless another was set.
IDataRecord& S();
/// Null is ignored.
void SetInstance(std::unique_ptr<IDataRecord> record);

}  // namespace DataRecord

/// Keeps its cells in the preference "DataRecord", as "|key:value|key:value". That form has no escapes, so a key with
/// "|" or ":", or a value with "|", is refused with an error in the log.
class DataRecord_Default final : public IDataRecord {
public:
    /// A value that is no number reads as 0.
    class RecordCell {
    public:
        [[nodiscard]] const std::string& key() const { return m_Key; }
        void setKey(std::string_view key) { m_Key = key; }
        [[nodiscard]] const std::string& stringValue() const { return m_Value; }
        void setStringValue(std::string_view value) { m_Value = value; }
        [[nodiscard]] bool boolValue() const { return m_Value == "1"; }
        void setBoolValue(bool value) { m_Value = value ? "1" : "0"; }
        [[nodiscard]] int intValue() const;
        void setIntValue(int value) { m_Value = std::to_string(value); }
        [[nodiscard]] float floatValue() const;
        /// Keeps seven significant digits.
        void setFloatValue(float value);

        /// From "key:value"; without a colon the value is empty.
        void SetData(std::string_view data);
        /// Appends "key:value".
        void WriteData(std::string& builder) const;

    private:
        std::string m_Key;
        std::string m_Value;
    };

    void Init() override { LoadFromFile(); }
    void Reset() override;
    void Save() override;

    [[nodiscard]] bool GetBool(std::string_view key, bool defaultValue) const override;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const override;
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const override;

    void SetString(std::string_view key, std::string_view value) override;
    void SetBool(std::string_view key, bool value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetInt(std::string_view key, int value) override;
    /// Stops at the ends of an int's range.
    void AddInt(std::string_view key, int offset) override;

    void LoadFromFile();
    [[nodiscard]] std::string GetSerializeData() const;
    /// Adds the cells of a stored text; of two with one key, the later value holds.
    void SetSerizlizeData(std::string_view data);
    void OnApplicationQuit() { Save(); }
    static std::string GetLocalFilePath();

private:
    [[nodiscard]] const RecordCell* Find(std::string_view key) const;
    RecordCell& FindOrAdd(std::string_view key);
    /// Null for a key that is refused.
    RecordCell* Edit(std::string_view key);

    /// In the order in which their keys were first set.
    std::vector<RecordCell> m_DataMap;
    bool m_IsMapDirty = false;
};

}  // namespace Torvik
