#pragma once

#include "framework/table/data_stream_reader.h"
#include "platform/base/values/fields.h"

namespace Torvik {

/// Fills table rows through their Describe, whose field names are the column names.
class RowFields final : public Fields {
public:
    /// The row's columns, numbered from 0 in the order in which it describes them.
    template <Described Row>
    static FieldHeadIndex GetFieldHeadIndex() {
        RowFields fields(nullptr, -1);
        Row().Describe(fields);
        return std::move(fields.m_Passed);
    }

    /// Reads the reader's current row. `fieldIndex` is the reader's GetFieldIndex of the row's columns.
    template <Described Row>
    static void ReadRow(Row& row, DataStreamReader& reader, std::span<const int> fieldIndex) {
        for (int column = reader.MoreFieldOnRow(); column >= 0; column = reader.MoreFieldOnRow()) {
            RowFields fields(&reader, fieldIndex[static_cast<std::size_t>(column)]);
            fields.m_Wanted < 0 ? reader.SkipField() : row.Describe(fields);
        }
    }

private:
    /// Reads one cell into the field numbered `wanted`; without a reader, it only notes the names.
    RowFields(DataStreamReader* reader, int wanted) : m_Reader(reader), m_Wanted(wanted) {}

    bool EnterField(std::string_view name) override {
        if (!m_Reader) m_Passed.emplace(name, m_Next);
        return m_Next++ == m_Wanted;
    }

    void VisitValue(bool& value) override { value = m_Reader->ReadBool(); }
    void VisitValue(int& value) override { value = m_Reader->ReadInt(); }
    void VisitValue(std::int64_t& value) override { value = m_Reader->ReadInt64(); }
    void VisitValue(float& value) override { value = m_Reader->ReadFloat(); }
    void VisitValue(double& value) override { value = m_Reader->ReadFloat(); }
    void VisitValue(std::string& value) override { value = m_Reader->ReadString(); }

    DataStreamReader* m_Reader;
    int m_Wanted;
    int m_Next = 0;
    FieldHeadIndex m_Passed;
};

}  // namespace Torvik
