#pragma once

#include <map>
#include <span>

#include "framework/core/prelude.h"
#include "framework/table/txt_reader.h"
#include "platform/base/maths/maths.h"

namespace Torvik {

/// From a column's name to the number of the field that it fills.
using FieldHeadIndex = std::map<std::string, int, std::less<>>;

/// A cursor over the cells of a table file, whose first three lines give the number of columns, their types and their
/// names. Every read moves on by one column, and throws if the line lacks that cell.
class DataStreamReader {
public:
    enum class FieldType { Unkown, Int, Float, String, Vector2, Vector3, Bool };

    /// Throws if the header is incomplete. A text without any line is a table without rows.
    explicit DataStreamReader(std::string_view bytes);

    [[nodiscard]] int GetRowCount() const;
    /// For each column, the number of its field, or -1.
    [[nodiscard]] std::vector<int> GetFieldIndex(const FieldHeadIndex& fields) const;
    /// Logs the columns that have no field, and the fields that have no column.
    void CheckFieldMatch(const FieldHeadIndex& fields, std::string_view tableName) const;

    /// The current column; at the end of a row it moves to the next and gives -1.
    int MoreFieldOnRow();
    void SkipField() { ++m_CurCol; }
    void SkipSchemeName() { m_CurRow += kHeaderLines; }

    std::string ReadString() { return m_TxtReader.ReadString(m_CurRow, TakeColumn()); }
    int ReadInt() { return m_TxtReader.ReadInt(m_CurRow, TakeColumn()); }
    std::int64_t ReadInt64() { return m_TxtReader.ReadInt64(m_CurRow, TakeColumn()); }
    float ReadFloat() { return m_TxtReader.ReadFloat(m_CurRow, TakeColumn()); }
    bool ReadBool() { return m_TxtReader.ReadBool(m_CurRow, TakeColumn()); }
    Vector2 ReadVector2();
    Vector3 ReadVector3();
    /// The cell at the current column's place, whatever the columns are called.
    std::string ReadCell() { return m_TxtReader.GetField(m_CurRow, static_cast<int>(m_CurCol++)); }

    /// The declared type of the current column. No read depends on it.
    [[nodiscard]] FieldType NextFiledType() const { return m_FieldTypes.at(m_CurCol); }
    [[nodiscard]] const std::vector<FieldType>& fieldTypes() const { return m_FieldTypes; }
    [[nodiscard]] const TxtReader::Cells& GetSchemeName() const { return m_TxtReader.GetColName(); }

private:
    static constexpr int kTypeLine = 1;
    static constexpr int kNameLine = 2;
    static constexpr int kHeaderLines = 3;

    /// The names of the columns that count.
    [[nodiscard]] std::span<const std::string> columns() const;
    const std::string& TakeColumn() { return GetSchemeName().at(m_CurCol++); }

    TxtReader m_TxtReader;
    std::vector<FieldType> m_FieldTypes;
    int m_CurRow = kHeaderLines;
    std::size_t m_CurCol = 0;
};

/// A table's columns and their types, for callers that keep them.
struct TDUniversallySchemeHeader {
    /// 0 for an unknown name.
    [[nodiscard]] int GetFieldTypeIndex(std::string_view name) const;

    FieldHeadIndex fieldTypeIndex;
    std::vector<DataStreamReader::FieldType> fieldTypes;
    std::string tableName;
};

}  // namespace Torvik
