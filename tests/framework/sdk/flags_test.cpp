/*
 * Checks three small decisions: when the app was first opened, whether it counts as online, and
 * which revenue ratio applies. The answers come from prefs, the remote table and the device's
 * language, and each test puts its own input there before asking the singletons.
 */
#include "framework/core/util/helper.h"
#include "framework/sdk/flags/config_mgr.h"
#include "framework/sdk/flags/utility_mgr.h"
#include "framework/table/td_remote_config.h"
#include "platform/host/prefs.h"
#include "platform/host/stand_in.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/fixtures/table_files.h"

namespace Testing {
namespace {

using namespace Torvik;

// "yesterday" cannot be read as a number, so the current time takes its place. The same value
// after a restart and five seconds shows that it was stored and not taken anew.
TEST_F(EngineTest, TheFirstOpenTimeIsKeptUnlessItIsNoNumber) {
    Prefs::SetString(ConfigMgr::STARTTIMEKEY, "yesterday");
    const std::int64_t first = Helper::GetCurrentTimeSecond();
    EXPECT_EQ(ConfigMgr::S().firstOpenTime(), first);
    Restart();
    RunSeconds(5);
    EXPECT_EQ(ConfigMgr::S().firstOpenTime(), first);
}

// Without a row the app is online. The value is compared without regard to case or surrounding
// blanks: " OnLine " counts, "review" does not.
TEST_F(EngineTest, TheAppIsOnlineUnlessTheRemoteTableSaysOtherwise) {
    const std::pair<const char*, bool> cases[] = {
        {"", true}, {"key_app_state\t OnLine \n", true}, {"key_app_state\treview\n", false}};
    for (const auto& [rows, online] : cases) {
        TDRemoteConfigTable::Parse(TextTable(rows));
        EXPECT_EQ(ConfigMgr::S().isAppOnline(), online) << rows;
    }
}

TEST_F(EngineTest, TheRevenueRatioFollowsTheDevicesLanguage) {
    StandIns::ApplyScript(R"({"host": {"language": "English"}})");
    // An empty dictionary is filled by getRatio(). Erasing one language later leaves the others in
    // it, so it is not filled again and the fallback of 0.1 applies.
    UtilityMgr::S().ratioDic.clear();
    EXPECT_GT(UtilityMgr::S().getRatio(), 0.1F);
    UtilityMgr::S().ratioDic.erase("English");
    EXPECT_EQ(UtilityMgr::S().getRatio(), 0.1F);
    EXPECT_TRUE(m_Log.Has("nodic lang ==>Englishratio ==>0.1"));
}

}  // namespace
}  // namespace Testing
