#include <functional>
#include <limits>
#include <thread>

#include <fmt/format.h>
#include <sys/stat.h>

#include "platform/base/files/files.h"
#include "platform/host/prefs.h"
#include "tests/support/file_rights.h"
#include "tests/support/fixtures/engine_test.h"

namespace Testing {
namespace {

using namespace Platform;

class PrefsTest : public EngineTest {
protected:
    [[nodiscard]] std::filesystem::path file() const { return dataFolder() / "prefs.json"; }
};

TEST_F(PrefsTest, ValuesKeepTheirKindThroughARestart) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    Prefs::SetInt("int", -3);
    Prefs::SetFloat("whole", 2);
    Prefs::SetFloat("endless", kInfinity);
    Prefs::SetString("text", "矿\n\"");
    Prefs::SetInt("deleted", 1);
    Prefs::DeleteKey("deleted");
    Restart();

    EXPECT_EQ(Prefs::GetInt("int"), -3);
    EXPECT_EQ(Prefs::GetFloat("whole"), 2);
    EXPECT_EQ(Prefs::GetInt("whole", 9), 9);
    EXPECT_EQ(Prefs::GetFloat("endless"), kInfinity);
    EXPECT_EQ(Prefs::GetString("text"), "矿\n\"");
    EXPECT_FALSE(Prefs::HasKey("deleted"));

    Prefs::DeleteAll();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("int"));
}

TEST_F(PrefsTest, WritesOnPauseOnlyChangesAndAgainAfterAFailure) {
    Prefs::SetInt("key", 1);
    engine().SetPaused(true);
    EXPECT_TRUE(std::filesystem::remove(file()));
    Prefs::SetInt("key", 1);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_FALSE(std::filesystem::exists(file()));

    std::filesystem::create_directory(file());
    Prefs::SetInt("key", 2);
    EXPECT_FALSE(Prefs::Save());
    std::filesystem::remove(file());
    Restart();
    EXPECT_EQ(Prefs::GetInt("key"), 2);
}

TEST_F(PrefsTest, ADamagedFileOrWhatStandsInItsPlaceIsKeptAside) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"empty", [&] { ReplaceFile(file(), ""); }},
        {"truncated", [&] { ReplaceFile(file(), R"({"a": 1, "b)"); }},
        {"no object", [&] { ReplaceFile(file(), "[1]"); }},
        {"a folder", [&] { std::filesystem::create_directories(file() / "inside"); }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(file().c_str(), 0600), 0); }}};
    for (const auto& [name, plant] : cases) {
        QuitEngine();
        std::filesystem::remove(file());
        m_Log.Clear();
        plant();
        StartEngine();
        EXPECT_FALSE(Prefs::HasKey("a")) << name;
        EXPECT_EQ(m_Log.Count(file().string() + ": the preferences are damaged"), 1) << name;
        EXPECT_GT(std::filesystem::remove_all(dataFolder() / "prefs.json.damaged"), 0U) << name;
        Prefs::SetInt("a", 1);
        EXPECT_TRUE(Prefs::Save()) << name;
    }
}

TEST_F(PrefsTest, AnEntryOfTheWrongKindIsLeftOutAlone) {
    QuitEngine();
    ReplaceFile(file(), R"({"int": 7, "null": null, "bool": true, "fraction": 3.5, "large": 4294967296, "list": [1],
        "abc": {"float": "abc"}, "unknown": {"double": "1"}, "float": {"float": "0.5"}, "text": "t"})");
    StartEngine();
    EXPECT_EQ(Prefs::GetInt("int"), 7);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.5F);
    EXPECT_EQ(Prefs::GetString("text"), "t");
    for (const char* key : {"null", "bool", "fraction", "large", "list", "abc", "unknown"}) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(m_Log.Count(fmt::format("{}: the preference \"{}\" is left out", file().string(), key)), 1) << key;
    }
    EXPECT_TRUE(m_Log.Has(R"("abc" is no number)"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "prefs.json.damaged"));
}

/// Root reads any file: the test's thread, which starts the engine, keeps to the modes.
TEST_F(PrefsTest, AFileThatCannotBeReadNowIsLeftAsItIsAndTheRunRefused) {
    Prefs::SetInt("kept", 1);
    QuitEngine();
    const std::string before = ReadFile(file()).value();
    std::filesystem::permissions(file(), std::filesystem::perms::none);
    {
        const FileModesHold modes;
        EXPECT_THAT([&] { StartEngine(); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::HasSubstr(file().string()), testing::HasSubstr("Permission denied"))));
    }
    QuitEngine();
    std::filesystem::permissions(file(), std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadFile(file()), before);
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "prefs.json.damaged"));
    StartEngine();
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
}

TEST_F(PrefsTest, ThreadsLoseNoneOfEachOthersWrites) {
    const auto count = [](const char* key) {
        for (int i = 0; i < 10; ++i) {
            Prefs::SetInt(key, Prefs::GetInt(key) + 1);
            Prefs::Save();
        }
    };
    std::thread other(count, "theirs");
    count("ours");
    other.join();
    Restart();
    EXPECT_EQ(Prefs::GetInt("ours") + Prefs::GetInt("theirs"), 20);
}

}  // namespace
}  // namespace Testing
