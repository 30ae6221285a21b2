/*
 * Follows a language from its stored number to a table name, from there to parsed texts, and on to
 * the labels that show them. The fixture writes an English and a German table file, and most tests
 * pick a language through Choose before they read. The manager, the tables and the stored
 * preference are shared state, so the order of choosing, reading and checking matters. Further
 * tests cover texts delivered from the cloud and the list of applications, which uses the same
 * language suffixes.
 */
#include "framework/core/actor/abstract_actor.h"
#include "framework/core/config/app_config.h"
#include "framework/i18n/abstract_table_module.h"
#include "framework/i18n/auto_translation.h"
#include "framework/i18n/i18_mgr.h"
#include "framework/i18n/td_app_config.h"
#include "framework/i18n/td_language.h"
#include "framework/table/table_read_thread_work.h"
#include "platform/base/values/json_fields.h"
#include "platform/host/host.h"
#include "platform/host/prefs.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/fixtures/table_files.h"

namespace Torvik {
namespace {

using testing::ElementsAre;
using Testing::TextTable;
using Testing::WriteTable;

// Preloads just the language table, so that isTableLoadFinish tells when a language has been read.
struct LanguageModule final : AbstractTableModule {
    [[nodiscard]] std::string_view moduleName() const override { return "LanguageModule"; }
    void InitPreLoadTableMetaData() override {
        TableConfig::S().preLoadTableArray = {TDLanguageTable::GetLanguageMetaData()};
    }
};

class LanguageTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The same key has a different text in each file, so the text found for ore tells which
        // file was read.
        WriteTable("language", TextTable("ore\tore\n"));
        WriteTable("language_de", TextTable("ore\tErz\n"));
        m_Root = Node::Create("UIRoot");
        AutoTranslation::SetUIRoot(m_Root);
        EventSystem::S().Register(EngineEventID::OnLanguageTableSwitchFinish, [this] { ++m_Switches; });
        Choose(SystemLanguage::English);
    }

    // Stores the number first and then starts a fresh manager, because Init takes the language
    // from the stored preference.
    static void Choose(SystemLanguage language) {
        Prefs::SetInt(I18Mgr::LAN_KEY, static_cast<int>(language));
        I18Mgr::ResetInstance().Init();
    }

    static Label& Translated(Node* parent, std::string key) {
        Node& node = Node::Create("Text", parent);
        Label& label = node.Add<Label>();
        node.Add<AutoTranslation>().SetKey(std::move(key));
        return label;
    }

    Ref<Node> m_Root;
    int m_Switches = 0;
};

TEST_F(LanguageTest, TheStoredNumberDecidesPrefixAndFile) {
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {15, "de", "de", "language_de"},   {13, "fu", "fu", "language"}, {40, "zh_Hans", "zh", "language"},
        {41, "tw_Hant", "tw", "language"}, {42, "en", "en", "language"}, {77, "Unknown", "", "language"},
    };
    // The prefix is the part of the code before the underscore, so zh_Hans gives zh. Of these
    // numbers only German leads to a file of its own; the others share the plain language file,
    // even 77, which has no prefix at all.
    for (const auto& [number, code, prefix, file] : cases) {
        Choose(static_cast<SystemLanguage>(number));
        EXPECT_EQ(I18Mgr::S().GetLangShortString(), code);
        EXPECT_EQ(I18Mgr::S().langugePrefix(), prefix);
        EXPECT_EQ(TDLanguageTable::GetLanguageMetaData().tableName, file);
    }
    Host::LoadServiceScript(R"({"host": {"language": "Portuguese"}})");
    // With -1 stored, the language is taken from the host, here Portuguese.
    Choose(static_cast<SystemLanguage>(-1));
    EXPECT_EQ(I18Mgr::S().langugePrefix(), "pt");
}

TEST_F(LanguageTest, TextsAreReadByPosition) {
    // Three heading rows come before the data. Their names are swapped on purpose: the first
    // column still serves as key and the second as text. A backslash followed by n stays as it is
    // in a key but becomes a line break in a text.
    TDLanguageTable::Parse("\t\t\n\t\t\nValue\tId\tNote\na\\nb\tone\\ntwo\t-\ncars\t{0} of {1}\t-\n");
    m_Log.Clear();
    EXPECT_EQ(TDLanguageTable::Get("a\\nb"), "one\ntwo");
    EXPECT_EQ(TDLanguageTable::GetFormat("cars", 2, "five"), "2 of five");
    // The key NULL yields an empty text without a log line, while an unknown key is returned
    // itself and logged once.
    EXPECT_EQ(TDLanguageTable::Get("NULL"), "");
    EXPECT_EQ(TDLanguageTable::Get("absent"), "absent");
    EXPECT_THAT(m_Log.lines(), ElementsAre("Can't find key absent in TDLanguage"));
    // With an argument missing for {1}, the pattern comes back unformatted.
    EXPECT_EQ(TDLanguageTable::GetFormat("cars", 2), "{0} of {1}");

    TDLanguageTable::Parse("\n\nId\nfirst\nsecond\n");
    // A table with one column has no texts to give.
    EXPECT_EQ(TDLanguageTable::TryGet("second"), "");
    // Columns without names, or with the same name, are told apart by their places.
    TDLanguageTable::Parse("\t\n\t\n\t\nore\tErz\n");
    EXPECT_EQ(TDLanguageTable::TryGet("ore"), "Erz");
    // Parsing no text at all empties the table.
    TDLanguageTable::Parse(std::nullopt);
    EXPECT_EQ(TDLanguageTable::count(), 0);
}

TEST_F(LanguageTest, LabelsTakeTheirCase) {
    TDLanguageTable::Parse(TextTable("text\t{0}\n"));
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"ToUpper", "été", "ÉTÉ"}, {"ToLower", "РУДА", "руда"},     {"Capital1st", "été X", "Été X"},
        {"Capital1st", "", ""},    {"Capital1stAny", "été", "été"}, {"Capital1stAny", "ore", "Ore"},
    };
    const Label& label = Translated(nullptr, "text");
    AutoTranslation& translation = *label.node().Get<AutoTranslation>();
    for (const auto& [type, text, shown] : cases) {
        // The text to convert arrives as the argument for {0}, so one table row serves all cases.
        // Capital1st raises an accented first letter, whereas Capital1stAny leaves it alone and
        // still turns ore into Ore.
        FromJsonText(R"({"m_Type": ")" + type + "\"}", translation);
        translation.SetKeyValue("text", {text});
        EXPECT_EQ(label.text(), shown);
    }
    Node::Create("Bare").Add<AutoTranslation>();
    EXPECT_TRUE(m_Log.Has("Not Find Text Componment On:Bare"));
}

TEST_F(LanguageTest, ASwitchReadsTheNewFileAndTranslatesTheUIAgain) {
    const LanguageModule& module = Node::Create("Modules").Add<AbstractActor>().AddCom<LanguageModule>();
    ASSERT_TRUE(RunUntil([&] { return module.isTableLoadFinish(); }));
    const Label& hidden = Translated(m_Root.get(), "ore");
    const Label& outside = Translated(nullptr, "ore");
    // An inactive node under the UI root must still be translated, while an active one outside
    // that root keeps its old text.
    hidden.node().SetActive(false);

    // English is already in use, so this call must not raise the finish event; the count of one
    // below belongs to German.
    I18Mgr::S().SwitchLanguage(SystemLanguage::English);
    I18Mgr::S().SwitchLanguage(SystemLanguage::German);
    ASSERT_TRUE(RunUntil([&] { return module.isTableLoadFinish(); }));
    EXPECT_EQ(hidden.text(), "Erz");
    EXPECT_EQ(outside.text(), "ore");
    EXPECT_EQ(m_Switches, 1);

    Restart();
    // Choose is not called here, so German can only come from what SwitchLanguage stored before
    // the restart.
    I18Mgr::S().Init();
    EXPECT_EQ(I18Mgr::S().language(), SystemLanguage::German);
}

TEST_F(LanguageTest, TheCloudsTextOutranksTheFileButNotALaterLanguage) {
    AppConfig::SetLoader([](std::string_view) {
        auto config = std::make_shared<AppConfig>();
        FromJsonText(R"({"m_IsCloudLanguage": true})", *config);
        return config;
    });
    using Answer = TDLanguageTable::OnCloudText;
    std::vector<std::string> files;
    Answer succeed, fail;
    // Keeps the callbacks instead of answering, which lets the test decide when and in what order
    // the answers arrive.
    TDLanguageTable::SetCloudTextSource([&](const std::string& file, Answer success, Answer error) {
        files.push_back(file);
        succeed = success;
        fail = error;
    });
    const auto read = [](const TDTableMetaData& table) {
        TableReadThreadWork::ReadSync(table.onParse, table.tableName);
    };
    const Label& label = Translated(m_Root.get(), "ore");

    const TDTableMetaData english = TDLanguageTable::GetLanguageMetaData();
    // The first failure leads to a request for the file without a suffix; the second leads to no
    // further request.
    fail("404");
    fail("404");
    EXPECT_THAT(files, ElementsAre("language_en.txt", "language.txt"));
    const Answer late = succeed;
    late(TextTable("ore\tfrom the cloud\n"));
    // Reading the local file after the cloud text has arrived must not replace it.
    read(english);
    EXPECT_EQ(TDLanguageTable::Get("ore"), "from the cloud");
    EXPECT_EQ(label.text(), "from the cloud");

    Choose(SystemLanguage::German);
    read(TDLanguageTable::GetLanguageMetaData());
    // This answer belongs to a request made for English and must not touch the German texts. The
    // web page that follows is no table and is refused as well, so the number of switches stays at
    // one.
    late(TextTable("ore\ttoo late\n"));
    succeed("<html>Please log in</html>");
    EXPECT_EQ(TDLanguageTable::Get("ore"), "Erz");
    EXPECT_EQ(m_Switches, 1);
}

TEST_F(LanguageTest, ApplicationsAreListedWithTheirTranslatedNames) {
    Choose(SystemLanguage::German);
    TDAppConfigTable::Parse(TextTable(Host::appIdentifier() + "\tAndroid\nB\tUniversal\nC\tOther\n" +
                                      "B.name\tMine\nB.desc\tDig\nB.desc_de\tGraben\nB.download_android\turl\n"));
    // The running application and the Universal one are listed; C, marked Other, is not. That
    // leaves B as the sole extension, which makes the random pick predictable.
    EXPECT_EQ(TDAppConfigTable::GetConfigHandlerList().size(), 2);
    EXPECT_FALSE(TDAppConfigTable::GetConfigHandler("C"));
    const TDAppConfigTable::ConfigHandler other = TDAppConfigTable::GetRandomExtensionConfig().value();
    m_Log.Clear();
    // The description has a German row and uses it. The name has none, so it falls back to B.name
    // and logs the missing key.
    EXPECT_EQ(other.name() + other.desc() + other.download_url(), "MineGrabenurl");
    EXPECT_THAT(m_Log.lines(), ElementsAre("Can't find key B.name_de in TDAppConfig"));

    // An empty text leaves the earlier rows in place; it takes Reset to remove them.
    TDAppConfigTable::Parse("");
    EXPECT_EQ(TDAppConfigTable::GetExtensionConfigList().size(), 1);
    TDAppConfigTable::Reset();
    EXPECT_FALSE(TDAppConfigTable::GetRandomExtensionConfig());
}

}  // namespace
}  // namespace Torvik
