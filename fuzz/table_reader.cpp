#include <cstdint>
#include <string>

#include "framework/i18n/td_language.h"
#include "framework/table/td_const.h"
#include "framework/table/td_remote_config.h"
#include "fuzz/fuzz_support.h"
#include "platform/base/core/run_local.h"

// A table file, as the reader thread parses a packaged or downloaded one into tables of every way of reading rows: by
// the names of the described columns, by position, and with values derived from the cells. What a table holds is
// then asked for the way the game asks.

namespace {

using namespace Torvik;

/// Every kind of cell that a described row can have.
struct EveryKind {
    static constexpr TableTraits kTable{.rowName = "EveryKind", .fileName = "every_kind"};

    void Describe(Fields& fields) {
        fields("Id", id)("Flag", flag)("Count", count)("Rate", rate)("Exact", exact)("Name", name);
    }
    [[nodiscard]] int tableKey() const { return id; }

    int id = 0;
    bool flag = false;
    std::int64_t count = 0;
    float rate = 0;
    double exact = 0;
    std::string name;
};

/// The reader thread logs what a parse throws, and goes on.
template <class Table>
void Parse(std::string_view file) {
    try {
        Table::Parse(file);
    } catch (const std::exception&) {
    }
    for (const auto& row : Table::dataList()) Fuzz::Check(Table::Find(row.tableKey()) == &row, "a row has its key");
}

void AskRemoteConfig() {
    for (const TDRemoteConfig& row : TDRemoteConfigTable::dataList()) {
        (void)TDRemoteConfigTable::QueryInt(row.id());
        (void)TDRemoteConfigTable::QueryFloat(row.id());
        (void)TDRemoteConfigTable::QueryIntList(row.id());
        (void)TDRemoteConfigTable::QueryFloatList(row.id());
    }
}

void AskLanguage() {
    for (const TDLanguage& row : TDLanguageTable::dataList()) {
        (void)TDLanguageTable::GetFormat(row.id(), Args{Value(1), Value("two")});
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file = Fuzz::Bytes(data, size);
    Parse<Table<EveryKind>>(file);
    Parse<TDConstTable>(file);
    Parse<TDRemoteConfigTable>(file);
    Parse<TDLanguageTable>(file);
    AskRemoteConfig();
    AskLanguage();
    // A table keeps every edition that it has handed out until the run ends.
    EndRun();
    return 0;
}
