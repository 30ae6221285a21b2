/*
 * Feeds small tab-separated texts to the table classes and compares the resulting rows and log
 * lines. TDOre is a row type with one member of each basic kind: Table<TDOre> fills it through
 * Describe, keys it through tableKey and is reached through static calls, so a test parses its own
 * text before it looks anything up. The later tests read single fields with the two readers and
 * query the constant and remote tables, where the fallback rules differ.
 */
#include "framework/table/table.h"

#include <fmt/format.h>

#include "framework/table/td_const.h"
#include "framework/table/td_remote_config.h"
#include "framework/table/td_social_adapter.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/fixtures/table_files.h"

namespace Torvik {
namespace {

using testing::ElementsAre;

struct TDOre {
    static constexpr TableTraits kTable{.rowName = "TDOre", .fileName = "ore"};

    // Ties column names to members, so the order of the columns in the text does not matter. A
    // column not named here is passed over, and a member without a column keeps its default.
    void Describe(Fields& fields) { fields("Id", id)("Name", name)("Weight", weight)("Rare", rare); }
    [[nodiscard]] int tableKey() const { return id; }

    int id = 0;
    std::string name;
    float weight = 0;
    bool rare = false;
};
using TDOreTable = Table<TDOre>;

std::string AllOres() {
    std::string text;
    for (const TDOre& ore : TDOreTable::dataList())
        text += fmt::format("[{} {} {} {}]", ore.id, ore.name, ore.weight, ore.rare);
    return text;
}

// Ratio is 3 so that 2 lies inside the range of values without belonging to a member; the
// constants test looks up that gap.
enum class Setting { Sound, Music, Ratio = 3 };
constexpr EnumMember kSettings[] = {{Setting::Sound, "Sound"}, {Setting::Music, "Music"}, {Setting::Ratio, "Ratio"}};

using TableTest = Testing::EngineTest;

TEST_F(TableTest, ReadsRowsByColumnName) {
    const std::string head = "\t\nint\tstring\nId\tName\n";
    // The texts carry three header lines, with the column names on the third. In the first case
    // the columns are shuffled, the space before gold is kept, and the unreadable weight x becomes
    // 0. In the second a byte order mark and CRLF ends are accepted, but the last row has no line
    // end and is dropped. Of two columns with the same name the first counts. An empty line among
    // the rows fails the parse, yet keeps the rows read before it.
    const struct {
        std::string file;
        const char* rows;
        bool fails = false;
    } cases[] = {
        {"\t\t\t\n\t\t\t\nRare\tWeight\tName\tId\nTRUE\t1.5\t gold\t7\n0\tx\t\t2\n", "[7  gold 1.5 true][2  0 false]"},
        {"\xEF\xBB\xBF\t\r\nint\tstring\r\nId\tName\r\n1\ttin\r\n2\tlost", "[1 tin 0 false]"},
        {"\t\t\n\t\t\nId\tName\tUnknown\tWeight\n1\ttin\n", "[1 tin 0 false]"},
        {"\t\t\n\t\t\nId\tName\tName\n1\tfirst\tsecond\n", "[1 first 0 false]"},
        {head + "1\ttin\n\n2\tlead\n", "[1 tin 0 false]", true},
        {head, ""},
        {"", ""},
        {"\t\nint\tstring\n", "", true},
        {"\t\nint\tstring\nId\n", "", true},
    };
    for (const auto& each : cases) {
        // Row 99 is left over on purpose: it appears in no expected text, so each parse must drop
        // the old rows, even one that fails on its header.
        TDOreTable::OnAddRow({.id = 99});
        EXPECT_EQ(Guarded([&] { TDOreTable::Parse(each.file); }), !each.fails) << each.file;
        EXPECT_EQ(AllOres(), each.rows) << each.file;
    }
    // Three of the nine cases fail; the other six log success, the empty text and the bare header
    // among them.
    EXPECT_EQ(m_Log.Count("Parse Success TDOre"), 6);
}

TEST_F(TableTest, KeepsTheFirstRowOfAKeyAndReportsMissingOnes) {
    TDOreTable::Parse("\t\n\t\nId\tName\n2\ttin\n2\tlead\n");
    // The message is compared as a whole, so its spelling has to match the logging code.
    EXPECT_THAT(m_Log.errors(), ElementsAre("Invaild,  TDOreTable Id already exists 2"));
    const TDOre* tin = TDOreTable::GetData(2);
    // Reloading an empty text takes the row out of the table while the pointer is still held,
    // which callers that keep a row depend on.
    TDOreTable::Reload("");
    EXPECT_EQ(tin->name, "tin") << "a row that was handed out outlives a reload";

    m_Log.Clear();
    EXPECT_EQ(TDOreTable::GetData(2), nullptr);
    EXPECT_EQ(TDSocialAdapterTable::GetData("quiet"), nullptr);
    // Two lookups miss but one line is logged: the social adapter table returns null silently.
    EXPECT_THAT(m_Log.lines(), ElementsAre("Can't find key 2 in TDOre"));
}

TEST_F(TableTest, ReadersOfferListsVectorsAndTheHeader) {
    const std::string file = "\t\t\nint\tcolour\tbool\nA\tB\tC\n1;x;3\t1,2\tnull\n";
    TxtReader text;
    EXPECT_FALSE(text.ParseData(std::nullopt, 0, 2));
    text.ParseData(file, 0, 2);
    // Rows are counted from the first line of the text, so 3 is the first data row. The unreadable
    // x becomes 0 and keeps its place in the list, while null gives an empty list.
    EXPECT_THAT(text.ReadIntArray(3, "A", ';'), ElementsAre(1, 0, 3));
    EXPECT_THAT(text.ReadInt64Array(3, "C", ';'), ElementsAre());
    EXPECT_EQ(text.GetData(4, "A"), nullptr);

    using Type = DataStreamReader::FieldType;
    DataStreamReader reader(file);
    EXPECT_THAT(reader.fieldTypes(), ElementsAre(Type::Int, Type::Unkown, Type::Bool));
    reader.SkipField();
    // The text 1,2 has no third component, which is read as 0.
    EXPECT_EQ(reader.ReadVector3(), Vector3(1, 2, 0));
    m_Log.Clear();
    reader.CheckFieldMatch({{"A", 0}, {"B", 1}, {"D", 2}}, "ore");
    EXPECT_THAT(m_Log.lines(), ElementsAre("Found a new Field :C In ore", "Field :D  removed In ore"));
}

TEST_F(TableTest, ConstantsAreFoundByTheirMembersNames) {
    // Both rows have Id 1 and both stay reachable, since constants are found by Key and not by Id.
    TDConstTable::Parse("\t\t\n\t\t\nId\tKey\tValue\n1\tRatio\t12.5\n1\tSound\tClick\n");
    // Before InitArrays has tied member names to rows, a query yields the fallback and logs the
    // missing key 0.
    EXPECT_EQ(TDConstTable::QueryString(Setting::Sound, "early"), "early");
    TDConstTable::InitArrays(kSettings);
    EXPECT_EQ(TDConstTable::QueryString(Setting::Sound), "Click");
    EXPECT_EQ(TDConstTable::QueryInt(Setting::Music, 4), 4);
    // The row exists but 12.5 is no integer, so the result is 0 and not the fallback 4. Music has
    // no row and does get its fallback.
    EXPECT_EQ(TDConstTable::QueryInt(Setting::Ratio, 4), 0);
    EXPECT_EQ(TDConstTable::QueryFloat(Setting::Ratio), 12.5f);
    EXPECT_EQ(TDConstTable::GetData(2), nullptr);
    EXPECT_EQ(TDConstTable::GetData(4), nullptr);
    // Only the lookups before InitArrays and past the last member, 4, are logged. The holes at 1
    // and 2 stay silent.
    EXPECT_THAT(m_Log.errors(), ElementsAre("Can't find key 0 in TDConst", "Can't find key 4 in TDConst"));
}

TEST_F(TableTest, RemoteValuesFallBackOnlyWhenTheKeyIsMissing) {
    TDRemoteConfigTable::Parse(Testing::TextTable("steps\t1#2#3\n"));
    EXPECT_THAT(TDRemoteConfigTable::QueryIntList("steps"), ElementsAre(1, 2, 3));
    // A list is no single integer, so the value is 0; the fallback 5 is reserved for a key that is
    // absent.
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("steps", 5), 0);
    EXPECT_THAT(TDRemoteConfigTable::QueryFloatList("other", {0.5f}), ElementsAre(0.5f));
    EXPECT_EQ(m_Log.Count("Can't find key other in TDRemoteConfig"), 1);
}

}  // namespace
}  // namespace Torvik
