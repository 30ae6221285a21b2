#pragma once

#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <type_traits>

#include "framework/table/row_fields.h"
#include "framework/table/table_meta_data.h"
#include "platform/base/values/value.h"

namespace Torvik {

/// What GetData says of a key that has no row.
enum class MissingKey { Silent, Warning, Error };

/// What sets one table apart, besides its row and its key.
struct TableTraits {
    /// For the log.
    std::string_view rowName;
    /// Without folder and extension.
    std::string_view fileName;
    MissingKey missingKey = MissingKey::Warning;
    /// Whether a missing file is an empty table instead of a failure.
    bool optionalFile = false;

    void LogParsed() const;
    void LogDuplicate(const Value& key) const;
    void LogMissing(const Value& key) const;
    [[noreturn]] void ThrowNoFile() const;
};

/// The rows of one table file, by key and in file order. A table is only its row:
///
///     class TDPrice {
///     public:
///         static constexpr TableTraits kTable{.rowName = "TDPrice", .fileName = "price"};
///         void Describe(Fields& fields) { fields("Id", m_Id)("Cost", m_Cost); }
///         int tableKey() const { return m_Id; }
///         ...
///     };
///     using TDPriceTable = Table<TDPrice>;
///
/// A row that derives values does so in `Reset()`; one that is not read by column names adds a
/// `ReadRow(reader)`. Any thread may parse or read: new content is built aside and published whole, and rows and lists
/// that have been handed out stay good, as they were, until the run ends.
template <class Row>
class Table {
    using Key = std::decay_t<decltype(std::declval<const Row&>().tableKey())>;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

public:
    [[nodiscard]] static TDTableMetaData metaData() { return {&Parse, std::string(Row::kTable.fileName)}; }

    /// Replaces the content. When it throws, the table holds the rows before the fault.
    static void Parse(TableBytes fileData) {
        Content content;
        try {
            if (!fileData && !Row::kTable.optionalFile) Row::kTable.ThrowNoFile();
            if (fileData) ReadRows(*fileData, content);
        } catch (...) {
            Publish(std::move(content));
            throw;
        }
        Publish(std::move(content));
        if (fileData) Row::kTable.LogParsed();
    }
    static void Reload(TableBytes fileData) { Parse(fileData); }

    /// Adds one row by hand, at the price of a copy of the table.
    static void OnAddRow(Row row) {
        Content content = current();
        content.Add(std::move(row));
        Publish(std::move(content));
    }

    /// Follows the adding of each row. No table has anything to do there.
    static void CompleteRowAdd(const Row&) {}

    [[nodiscard]] static int count() { return static_cast<int>(current().rows.size()); }
    [[nodiscard]] static const std::vector<Row>& dataList() { return current().rows; }

    /// Null, with the table's message, when there is no such row.
    [[nodiscard]] static const Row* GetData(KeyView key) {
        const Row* row = Find(key);
        if (!row) Row::kTable.LogMissing(key);
        return row;
    }

    /// The same without a message.
    [[nodiscard]] static const Row* Find(KeyView key) {
        const Content& content = current();
        const auto found = content.placeOfKey.find(key);
        return found == content.placeOfKey.end() ? nullptr : &content.rows[found->second];
    }

private:
    struct Content {
        /// The first row of a key wins.
        void Add(Row row) {
            if constexpr (requires { row.Reset(); }) row.Reset();
            if (!placeOfKey.emplace(row.tableKey(), rows.size()).second)
                return Row::kTable.LogDuplicate(row.tableKey());
            CompleteRowAdd(rows.emplace_back(std::move(row)));
        }

        std::vector<Row> rows;
        std::map<Key, std::size_t, std::less<>> placeOfKey;
    };

    struct Editions {
        std::mutex mutex;
        std::list<Content> all{Content()};
        std::atomic<const Content*> newest = &all.back();
    };

    static const Content& current() { return *RunLocal<Editions>().newest.load(std::memory_order_acquire); }

    static void Publish(Content content) {
        Editions& editions = RunLocal<Editions>();
        const std::lock_guard lock(editions.mutex);
        editions.newest.store(&editions.all.emplace_back(std::move(content)), std::memory_order_release);
    }

    static void ReadRows(std::string_view bytes, Content& content) {
        DataStreamReader reader(bytes);
        const std::vector<int> fieldIndex = reader.GetFieldIndex(RowFields::GetFieldHeadIndex<Row>());
        for (int left = reader.GetRowCount(); left > 0; --left) {
            Row row;
            if constexpr (requires { row.ReadRow(reader); }) {
                row.ReadRow(reader);
            } else {
                RowFields::ReadRow(row, reader, fieldIndex);
            }
            content.Add(std::move(row));
        }
    }
};

/// The columns of a row that is a text under a text key.
class TextRow {
public:
    void Describe(Fields& fields) { fields("Id", m_Id)("Value", m_Value); }
    [[nodiscard]] const std::string& tableKey() const { return m_Id; }

    [[nodiscard]] const std::string& id() const { return m_Id; }
    [[nodiscard]] const std::string& value() const { return m_Value; }

protected:
    std::string m_Id;
    std::string m_Value;
};

}  // namespace Torvik
