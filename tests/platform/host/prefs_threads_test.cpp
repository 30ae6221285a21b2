#include <limits>
#include <thread>

#include "platform/base/files/files.h"
#include "platform/host/prefs.h"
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

TEST_F(PrefsTest, ADamagedFileIsKeptAside) {
    for (const char* damaged : {"", R"({"a": 1, "b)", "[1]", R"({"a": 1, "b": null})", R"({"a": {"float": "x"}})"}) {
        QuitEngine();
        m_Log.Clear();
        ReplaceFile(file(), damaged);
        StartEngine();
        EXPECT_FALSE(Prefs::HasKey("a"));
        EXPECT_TRUE(m_Log.Has("preferences are damaged"));
        EXPECT_EQ(ReadFile(dataFolder() / "prefs.json.damaged"), damaged);
        std::filesystem::remove(dataFolder() / "prefs.json.damaged");
    }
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
