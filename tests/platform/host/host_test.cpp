#include "platform/host/host.h"

#include "platform/base/files/files.h"
#include "platform/host/stand_in.h"
#include "platform/host/system_language.h"
#include "tests/support/fixtures/engine_test.h"

namespace Testing {
namespace {

using namespace Platform;
using testing::HasSubstr;
using testing::ThrowsMessage;
using HostTest = EngineTest;

TEST_F(HostTest, RefusesAFolderThatIsInUseOrCannotBeWritten) {
    EXPECT_THAT([&] { Host::Open(dataFolder()); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_THAT([&] { Host::Open(dataFolder() / "lock/below"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written")));
    EXPECT_EQ(Host::dataFolder(), dataFolder());
}

TEST_F(HostTest, TheDeviceIdLastsAsLongAsItsFile) {
    const std::string id = Host::deviceId();
    Restart();
    EXPECT_EQ(Host::deviceId(), id);
    ReplaceFile(dataFolder() / "device_id", "damaged");
    Restart();
    EXPECT_NE(Host::deviceId(), id);
    EXPECT_EQ(Host::deviceId().size(), 32U);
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
