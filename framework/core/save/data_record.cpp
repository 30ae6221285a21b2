#include "framework/core/save/data_record.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/files/file_path.h"
#include "framework/core/log/log.h"
#include "platform/base/core/run_local.h"
#include "platform/base/text/text.h"
#include "platform/host/prefs.h"

namespace Torvik {
namespace {

using RecordCell = DataRecord_Default::RecordCell;

constexpr std::string_view kPreference = "DataRecord";

std::unique_ptr<IDataRecord>& CurrentRecord() {
    return RunLocal<std::unique_ptr<IDataRecord>>();
}

}  // namespace

IDataRecord& DataRecord::S() {
    if (!CurrentRecord()) {
        CurrentRecord() = std::make_unique<DataRecord_Default>();
        CurrentRecord()->Init();
    }
    return *CurrentRecord();
}

void DataRecord::SetInstance(std::unique_ptr<IDataRecord> record) {
    if (record) CurrentRecord() = std::move(record);
}

int RecordCell::intValue() const {
    return Text::ParseInt(m_Value).value_or(0);
}

float RecordCell::floatValue() const {
    return Text::ParseFloat(m_Value).value_or(0);
}

void RecordCell::setFloatValue(float value) {
    m_Value = std::isfinite(value) ? fmt::format("{:.7G}", value) : Text::FromNumber(value);
}

void RecordCell::SetData(std::string_view data) {
    const std::size_t colon = data.find(':');
    m_Key = data.substr(0, colon);
    m_Value = colon == std::string_view::npos ? std::string_view() : data.substr(colon + 1);
}

void RecordCell::WriteData(std::string& builder) const {
    builder.append(m_Key).append(":").append(m_Value);
}

void DataRecord_Default::Reset() {
    m_DataMap.clear();
    m_IsMapDirty = true;
}

void DataRecord_Default::Save() {
    if (!m_IsMapDirty) return;
    Prefs::SetString(kPreference, GetSerializeData());
    m_IsMapDirty = !Prefs::Save();
}

bool DataRecord_Default::GetBool(std::string_view key, bool defaultValue) const {
    const RecordCell* cell = Find(key);
    return cell ? cell->boolValue() : defaultValue;
}

std::string DataRecord_Default::GetString(std::string_view key, std::string_view defaultValue) const {
    const RecordCell* cell = Find(key);
    return cell ? cell->stringValue() : std::string(defaultValue);
}

float DataRecord_Default::GetFloat(std::string_view key, float defaultValue) const {
    const RecordCell* cell = Find(key);
    return cell ? cell->floatValue() : defaultValue;
}

int DataRecord_Default::GetInt(std::string_view key, int defaultValue) const {
    const RecordCell* cell = Find(key);
    return cell ? cell->intValue() : defaultValue;
}

void DataRecord_Default::SetString(std::string_view key, std::string_view value) {
    if (Text::Contains(value, "|")) {
        Log::e("DataRecord refuses a value with \"|\" for the key {0}", key);
    } else if (RecordCell* cell = Edit(key)) {
        cell->setStringValue(value);
    }
}

void DataRecord_Default::SetBool(std::string_view key, bool value) {
    if (RecordCell* cell = Edit(key)) cell->setBoolValue(value);
}

void DataRecord_Default::SetFloat(std::string_view key, float value) {
    if (RecordCell* cell = Edit(key)) cell->setFloatValue(value);
}

void DataRecord_Default::SetInt(std::string_view key, int value) {
    if (RecordCell* cell = Edit(key)) cell->setIntValue(value);
}

void DataRecord_Default::AddInt(std::string_view key, int offset) {
    SetInt(key, SaturatingCast(static_cast<double>(GetInt(key, 0)) + offset));
}

void DataRecord_Default::LoadFromFile() {
    m_DataMap.clear();
    SetSerizlizeData(Prefs::GetString(kPreference));
}

std::string DataRecord_Default::GetSerializeData() const {
    std::string text;
    for (const RecordCell& cell : m_DataMap) cell.WriteData(text += '|');
    return text;
}

void DataRecord_Default::SetSerizlizeData(std::string_view data) {
    for (const std::string& piece : Text::Split(data, '|', Text::EmptyPieces::Drop)) {
        RecordCell cell;
        cell.SetData(piece);
        FindOrAdd(cell.key()) = cell;
    }
}

std::string DataRecord_Default::GetLocalFilePath() {
    return FilePath::GetPersistentPath("Record/") + "dataRecord.bin";
}

const RecordCell* DataRecord_Default::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_DataMap, key, &RecordCell::key);
    return found == m_DataMap.end() ? nullptr : &*found;
}

RecordCell& DataRecord_Default::FindOrAdd(std::string_view key) {
    if (const auto found = std::ranges::find(m_DataMap, key, &RecordCell::key); found != m_DataMap.end()) return *found;
    m_DataMap.emplace_back().setKey(key);
    return m_DataMap.back();
}

RecordCell* DataRecord_Default::Edit(std::string_view key) {
    if (key.find_first_of("|:") != std::string_view::npos) {
        Log::e("DataRecord refuses a key with \"|\" or \":\": {0}", key);
        return nullptr;
    }
    m_IsMapDirty = true;
    return &FindOrAdd(key);
}

}  // namespace Torvik
