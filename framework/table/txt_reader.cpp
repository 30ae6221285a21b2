/*
 * Splits tab-separated text once into strings and converts a cell to a number, flag or list each
 * time it is asked for. ParseData fills the column names and the lines; the typed readers go
 * through ReadString and GetData, which find the column by name and then fetch the cell by
 * position. Rows are counted from the first stored line, not from the top of the text.
 */
#include "framework/table/txt_reader.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/core/util/helper.h"
#include "platform/base/text/text.h"

namespace Torvik {
namespace {

template <class Number>
std::vector<Number> ParseEach(const TxtReader::Cells& parts, Number (*parse)(std::string_view)) {
    std::vector<Number> numbers(parts.size());
    std::ranges::transform(parts, numbers.begin(), parse);
    return numbers;
}

}  // namespace

bool TxtReader::ParseData(std::optional<std::string_view> text, int startLine, int colNameLine) {
    // Leaves the earlier content in place, as the clearing comes after.
    if (!text) return false;
    m_Lines.clear();
    m_ColName.clear();
    for (int index = 0;; ++index) {
        const std::size_t end = text->find('\n');
        // The normal way out of the loop: whatever follows the last LF is dropped, so a final line
        // without one is not stored.
        if (end == std::string_view::npos) return true;
        std::string_view line = text->substr(0, end);
        text->remove_prefix(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);

        Cells cells = Text::Split(line, '\t');
        // Copied, because the same line may also be stored below, where its cells are moved away.
        if (index == colNameLine) m_ColName = cells;
        if (index >= startLine) m_Lines.push_back(std::move(cells));
    }
}

const std::string* TxtReader::GetData(int row, std::string_view colName) const {
    const int col = GetColIndex(colName);
    // A row past the end gives null, but with a known column a negative row, or a line too short
    // for that column, throws in the calls below.
    return row < GetRows() && col >= 0 ? &GetField(row, col) : nullptr;
}

std::string TxtReader::ReadString(int row, std::string_view colName) const {
    const std::string* cell = GetData(row, colName);
    return cell ? *cell : std::string();
}

int TxtReader::ReadInt(int row, std::string_view colName) const {
    return Helper::String2Int(ReadString(row, colName));
}

std::int64_t TxtReader::ReadInt64(int row, std::string_view colName) const {
    return Helper::String2Int64(ReadString(row, colName));
}

float TxtReader::ReadFloat(int row, std::string_view colName) const {
    return Helper::String2Float(ReadString(row, colName));
}

bool TxtReader::ReadBool(int row, std::string_view colName) const {
    return Helper::String2Bool(ReadString(row, colName));
}

TxtReader::Cells TxtReader::ReadStringArray(int row, std::string_view colName, char separator) const {
    const std::string cell = ReadString(row, colName);
    return Helper::IsConfigStringValid(cell) ? Text::Split(cell, separator) : Cells();
}

std::vector<int> TxtReader::ReadIntArray(int row, std::string_view colName, char separator) const {
    return ParseEach(ReadStringArray(row, colName, separator), &Helper::String2Int);
}

std::vector<std::int64_t> TxtReader::ReadInt64Array(int row, std::string_view colName, char separator) const {
    return ParseEach(ReadStringArray(row, colName, separator), &Helper::String2Int64);
}

// Searches the names on each call; to read many rows, get the index once and pass it to GetField.
int TxtReader::GetColIndex(std::string_view colName) const {
    const auto found = std::ranges::find(m_ColName, colName);
    return found == m_ColName.end() ? -1 : static_cast<int>(found - m_ColName.begin());
}

const std::string& TxtReader::GetField(int row, int col) const {
    const Cells& cells = GetARow(row);
    if (col < 0 || col >= std::ssize(cells)) {
        throw std::out_of_range(fmt::format("Line {} has no cell in column {}", row + 1, col + 1));
    }
    return cells[static_cast<std::size_t>(col)];
}

}  // namespace Torvik
