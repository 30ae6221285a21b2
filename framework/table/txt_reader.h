#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Torvik {

/// Splits tab-separated text into lines of cells. Only a line that ends in LF counts, and cells stand as they are.
/// Asking for a cell that its line lacks throws std::out_of_range.
class TxtReader {
public:
    using Cells = std::vector<std::string>;

    /// Stores the lines from `startLine` on. Line `colNameLine` of the text names the columns. False for no text.
    bool ParseData(std::optional<std::string_view> text, int startLine, int colNameLine);

    /// From the first column of that name; null for an unknown name and past the last row.
    [[nodiscard]] const std::string* GetData(int row, std::string_view colName) const;

    // What is missing or cannot be read counts as empty, 0 or false.
    [[nodiscard]] std::string ReadString(int row, std::string_view colName) const;
    [[nodiscard]] int ReadInt(int row, std::string_view colName) const;
    [[nodiscard]] std::int64_t ReadInt64(int row, std::string_view colName) const;
    [[nodiscard]] float ReadFloat(int row, std::string_view colName) const;
    [[nodiscard]] bool ReadBool(int row, std::string_view colName) const;

    // Empty for a cell that says "none".
    [[nodiscard]] Cells ReadStringArray(int row, std::string_view colName, char separator) const;
    [[nodiscard]] std::vector<int> ReadIntArray(int row, std::string_view colName, char separator) const;
    [[nodiscard]] std::vector<std::int64_t> ReadInt64Array(int row, std::string_view colName, char separator) const;

    /// -1 for an unknown name.
    [[nodiscard]] int GetColIndex(std::string_view colName) const;
    [[nodiscard]] const std::string& GetField(int row, int col) const;
    [[nodiscard]] const Cells& GetARow(int row) const { return m_Lines.at(static_cast<std::size_t>(row)); }
    /// The cells of the first stored line.
    [[nodiscard]] int GetCols() const { return m_Lines.empty() ? 0 : static_cast<int>(m_Lines.front().size()); }
    /// Header lines included.
    [[nodiscard]] int GetRows() const { return static_cast<int>(m_Lines.size()); }
    [[nodiscard]] const Cells& GetColName() const { return m_ColName; }

private:
    Cells m_ColName;
    std::vector<Cells> m_Lines;
};

}  // namespace Torvik
