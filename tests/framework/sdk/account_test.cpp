#include "framework/sdk/account/account_mgr.h"
#include "framework/sdk/account/device_id.h"
#include "framework/sdk/sdk_mgr.h"
#include "platform/host/host.h"
#include "platform/host/stand_in.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using AccountTest = Testing::EngineTest;

TEST_F(AccountTest, IsEmptyUntilTheFirstPermissionAnswerWhichNeedsNoNetwork) {
    StandIns::ApplyScript(R"({"host": {"reachable": false, "httpKey": "for the test"}})");
    const AccountMgr& account = AccountMgr::S();
    SDKMgr::S().Init();
    EXPECT_EQ(account.GetOpenUdid(), "");
    EXPECT_EQ(account.GetSystemVersion(), 0);
    EXPECT_FALSE(account.Encrypt("{}"));
    EXPECT_FALSE(account.Decrypt("x"));
    EXPECT_EQ(m_Log.errors().size(), 4u);

    RunSeconds(1);
    EXPECT_NE(account.GetOpenUdid(), "");
    EXPECT_EQ(account.Decrypt(account.Encrypt(R"({"ore": 1})").value()), R"({"ore": 1})");
    EXPECT_FALSE(m_Log.Has("Init[SocialMgr]"));

    StandIns::ApplyScript(R"({"host": {"reachable": true}})");
    RunSeconds(11);
    EXPECT_EQ(m_Log.Count("Init[SocialMgr]"), 1);
}

TEST_F(AccountTest, AnAndroidIdThatIsMissingHasAFallback) {
    StandIns::ApplyScript(R"({"host": {"androidId": ""}})");
    EXPECT_EQ(DeviceID::Get(), "android_" + Host::deviceId());
    StandIns::ApplyScript(R"({"host": {"androidId": "abc"}})");
    EXPECT_EQ(DeviceID::GetAndroidID(), "abc");
    StandIns::ApplyScript(R"({"host": {"secureSettings": false}})");
    EXPECT_EQ(DeviceID::GetAndroidID(), "android");
    EXPECT_EQ(m_Log.errors().size(), 1u);
}

}  // namespace
}  // namespace Torvik
