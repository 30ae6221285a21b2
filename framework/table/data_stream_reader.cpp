/*
 * Reads a table's text cell by cell, after checking its three header lines. The constructor parses
 * the text and records the column types; from then on a row and a column position are the only
 * state that moves. Callers alternate MoreFieldOnRow with a read or a skip until it gives -1, then
 * go on with the next row.
 */
#include "framework/table/data_stream_reader.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/log/log.h"
#include "framework/core/util/helper.h"
#include "platform/base/text/utf8.h"

namespace Torvik {
namespace {

// The vector types have no word here, so a column declared as one counts as Unkown.
DataStreamReader::FieldType TypeNamed(std::string_view word) {
    using Type = DataStreamReader::FieldType;
    if (word == "int") return Type::Int;
    if (word == "float") return Type::Float;
    if (word == "string") return Type::String;
    return word == "bool" ? Type::Bool : Type::Unkown;
}

int NumberOf(const FieldHeadIndex& fields, std::string_view name, int fallback) {
    const auto found = fields.find(name);
    return found == fields.end() ? fallback : found->second;
}

}  // namespace

DataStreamReader::DataStreamReader(std::string_view bytes) {
    // The round trip replaces malformed bytes.
    m_TxtReader.ParseData(Utf8::Encode(Utf8::Decode(bytes)), 0, kNameLine);
    // Surplus names are accepted, and columns() cuts them off.
    if (std::ssize(GetSchemeName()) < m_TxtReader.GetCols()) {
        throw std::runtime_error("The table's third line does not name all of its columns");
    }
    for (const std::string& name : columns())
        m_FieldTypes.push_back(TypeNamed(m_TxtReader.ReadString(kTypeLine, name)));
}

int DataStreamReader::GetRowCount() const {
    // Five lines make two rows; a text with fewer than three lines gives 0 instead of a negative
    // count.
    return std::max(0, m_TxtReader.GetRows() - kHeaderLines);
}

std::vector<int> DataStreamReader::GetFieldIndex(const FieldHeadIndex& fields) const {
    std::vector<int> index;
    for (const std::string& name : columns()) index.push_back(NumberOf(fields, name, -1));
    return index;
}

void DataStreamReader::CheckFieldMatch(const FieldHeadIndex& fields, std::string_view tableName) const {
    const std::span<const std::string> names = columns();
    for (const std::string& name : names) {
        if (!fields.contains(name)) Log::w("Found a new Field :{0} In {1}", name, tableName);
    }
    for (const auto& [name, number] : fields) {
        if (std::ranges::find(names, name) == names.end()) Log::e("Field :{0}  removed In {1}", name, tableName);
    }
}

int DataStreamReader::MoreFieldOnRow() {
    // Does not advance by itself: without a read or a skip in between, the same column comes back.
    // Two columns give 0, 1, -1.
    if (m_CurCol < m_FieldTypes.size()) return static_cast<int>(m_CurCol);
    ++m_CurRow;
    m_CurCol = 0;
    return -1;
}

Vector2 DataStreamReader::ReadVector2() {
    // The whole vector sits in one cell, so this moves on by a single column.
    return Helper::String2Vector2(ReadString());
}

Vector3 DataStreamReader::ReadVector3() {
    return Helper::String2Vector3(ReadString());
}

std::span<const std::string> DataStreamReader::columns() const {
    // first() needs at least that many names, which the constructor has ensured.
    return std::span(GetSchemeName()).first(static_cast<std::size_t>(m_TxtReader.GetCols()));
}

int TDUniversallySchemeHeader::GetFieldTypeIndex(std::string_view name) const {
    // A field stored with 0 looks the same as an unknown name.
    return NumberOf(fieldTypeIndex, name, 0);
}

}  // namespace Torvik
