#include "platform/host/host.h"

#include <functional>

#include <sys/stat.h>

#include "platform/base/files/files.h"
#include "platform/host/prefs.h"
#include "platform/host/stand_in.h"
#include "platform/host/system_language.h"
#include "tests/support/allocation_fault.h"
#include "tests/support/file_rights.h"
#include "tests/support/fixtures/engine_test.h"

void* operator new(std::size_t size) {
    return Testing::AllocationFault::New(size);
}

namespace Testing {
namespace {

using namespace Platform;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;
using HostTest = EngineTest;

TEST_F(HostTest, RefusesAFolderThatIsInUseOrCannotBeWritten) {
    EXPECT_THAT([&] { Host::Open(dataFolder()); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_THAT([&] { Host::Open(dataFolder() / "lock/below"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written")));
    EXPECT_EQ(Host::dataFolder(), dataFolder());
}

TEST_F(HostTest, TheDeviceIdLastsAsLongAsItsFile) {
    const std::filesystem::path file = dataFolder() / "device_id";
    std::string id = Host::deviceId();
    Restart();
    EXPECT_EQ(Host::deviceId(), id);

    const std::pair<const char*, std::function<void()>> cases[] = {
        {"damaged", [&] { ReplaceFile(file, "damaged"); }},
        {"a folder", [&] { std::filesystem::create_directories(file / "inside"); }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }}};
    for (const auto& [name, plant] : cases) {
        QuitEngine();
        std::filesystem::remove(file);
        m_Log.Clear();
        plant();
        StartEngine();
        EXPECT_EQ(m_Log.Count(file.string()), 1) << name;
        EXPECT_NE(Host::deviceId(), id) << name;
        id = Host::deviceId();
        EXPECT_EQ(id.size(), 32U) << name;
        EXPECT_EQ(ReadFile(file), id) << name;
        std::filesystem::remove_all(dataFolder() / "device_id.damaged");
    }
}

TEST_F(HostTest, ADeviceIdThatCannotBeReadNowIsNotDrawnOver) {
    const std::filesystem::path file = dataFolder() / "device_id";
    const std::string id = Host::deviceId();
    QuitEngine();
    std::filesystem::permissions(file, std::filesystem::perms::none);
    {
        const FileModesHold modes;
        EXPECT_THAT([&] { StartEngine(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file.string()), HasSubstr("Permission denied"))));
    }
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadFile(file), id);
    StartEngine();
    EXPECT_EQ(Host::deviceId(), id);
}

TEST_F(HostTest, PreferencesThatThereIsNoMemoryToReadOrDecodeAreLeftAsTheyAreAndEndTheRun) {
    const std::filesystem::path file = dataFolder() / "prefs.json";
    // So large that reading and decoding them asks for many large blocks, of which each in turn is refused.
    Prefs::SetString("long", std::string(200000, 'x'));
    for (int i = 0; i < 1000; ++i) Prefs::SetInt("key" + std::to_string(i), i);
    ASSERT_TRUE(Prefs::Save());
    const std::string before = ReadFile(file).value();
    constexpr std::size_t kLarge = 64 * 1024;
    int blocks = 0;
    {
        const AllocationFault counting(kLarge, AllocationFault::kNone);
        Prefs::Load(file);
        blocks = counting.count();
    }
    ASSERT_GT(blocks, 3);

    QuitEngine();
    for (int nth = 1; nth <= blocks; ++nth) {
        std::string refusal;
        try {
            const AllocationFault fault(kLarge, nth);
            StartEngine();
        } catch (const std::runtime_error& error) {
            refusal = error.what();
        }
        EXPECT_THAT(refusal, AllOf(HasSubstr(file.string() + ": Cannot allocate memory"), Not(HasSubstr("\n")))) << nth;
        EXPECT_EQ(ReadFile(file), before) << nth;
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged")) << nth;
    }
    StartEngine();
    EXPECT_EQ(Prefs::GetInt("key999"), 999);
}

TEST_F(HostTest, TheDataFoldersScriptLiesOverThePackagedOneUnlessItIsDamaged) {
    const char* packaged = R"({"host": {"reachable": true, "language": "Thai"}})";
    ReplaceFile(dataFolder() / "services.json", R"({"host": {"reachable": false}})");
    Host::LoadServiceScript(packaged);
    EXPECT_FALSE(Host::isNetworkReachable());
    EXPECT_EQ(Host::systemLanguage(), SystemLanguage::Thai);

    for (const char* damaged : {"{", "[]", R"({"host": 1})", R"({"host": {"reachable": "no"}})"}) {
        m_Log.Clear();
        ReplaceFile(dataFolder() / "services.json", damaged);
        Host::LoadServiceScript(packaged);
        EXPECT_TRUE(Host::isNetworkReachable());
        EXPECT_EQ(m_Log.Count("services.json"), 1) << damaged;
    }
}

TEST(SystemLanguage, IsNumberedFromTheLocale) {
    const std::pair<const char*, int> cases[] = {{"af_ZA", 0},  {"C.UTF-8", 10},     {"de_AT.UTF-8@euro", 15},
                                                 {"zh", 6},     {"zh_CN.UTF-8", 40}, {"zh_HK", 41},
                                                 {"fil_PH", 42}};
    for (const auto& [locale, number] : cases) EXPECT_EQ(static_cast<int>(LanguageOfLocale(locale)), number) << locale;
}

}  // namespace
}  // namespace Testing
