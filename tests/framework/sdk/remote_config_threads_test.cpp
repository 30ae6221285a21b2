/*
 * Covers the remote config's update chain, the comparison of app versions and the install
 * referrer's answer. In the fixture a local HTTPS server offers the config files; StartChecker()
 * downloads them if an update is due, stores them, reloads the tables and has the ad data rebuilt
 * through AdsLink. The time of the last update is kept in prefs and decides whether the next chain
 * downloads at all, so a failed chain must leave it unset. Tests tell the outcomes apart by the
 * log, the server's requests, the stored file and the count of rebuilds.
 */
#include "framework/ads/td_ad_config.h"
#include "framework/core/config/app_config.h"
#include "framework/core/event/event_system.h"
#include "framework/sdk/ads_link.h"
#include "framework/sdk/attribution/install_referrer_mgr.h"
#include "framework/sdk/cloud/cloud_config.h"
#include "framework/sdk/remote/remote_config_mgr.h"
#include "framework/sdk/sdk_event_id.h"
#include "framework/table/td_remote_config.h"
#include "platform/base/files/files.h"
#include "platform/base/time/clock.h"
#include "platform/host/host.h"
#include "platform/host/prefs.h"
#include "platform/host/stand_in.h"
#include "platform/net/trust.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/fixtures/table_files.h"
#include "tests/support/servers/http_server.h"

namespace Testing {
namespace {

using namespace Torvik;

class RemoteConfigTest : public EngineTest {
protected:
    // App id, resource version, then the file. The version is set as " 7 " in SetUp(), so the path
    // also shows that blanks are trimmed.
    static constexpr const char* kFile = "/com.meridel.oreloop/7/config/remote_config.txt";

    void SetUp() override {
        EngineTest::SetUp();
        Net::SetCaFile(m_Certificate.file());
        CloudConfig::S().remoteConfigServer = m_Server.address();
        FromJsonText(R"({"m_IsResUpdateActive": true, "m_ResUpdateVersion": " 7 "})", AppConfig::S());
        AdsLink::S().adTable = &TDAdConfigTable::metaData;
        AdsLink::S().reInitAllAdData = [this] { ++m_Rebuilds; };
        // Answers any path without a handler of its own with an ad table, so the chain's other
        // files succeed and a test can let remote_config.txt alone fail.
        m_Server.On("*", {.body = "ID\tType\nstring\tint\nAdInterface\tAdType\nRemoteBanner\t0\n"});
        m_Server.On(kFile, {.body = Table("1")});
    }

    static std::string Table(const std::string& speed) { return "ID" + TextTable("speed\t" + speed + "\n"); }
    static std::string lastUpdate() { return Prefs::GetString(RemoteConfigMgr::KEY_LAST_UPDATE_TIME); }

    // Runs one chain to its end. After the first callback it goes on for ten seconds, so that a
    // second call would be noticed. The log is cleared first, so counts taken afterwards belong to
    // this chain.
    void RunChain() {
        m_Log.Clear();
        int calls = 0;
        RemoteConfigMgr::S().StartChecker([&calls] { ++calls; });
        EXPECT_TRUE(RunUntil([&] { return calls > 0; }));
        RunSeconds(10);
        EXPECT_EQ(calls, 1);
    }

    TestCertificate m_Certificate;
    HttpServer m_Server{m_Certificate};
    int m_Rebuilds = 0;
};

TEST_F(RemoteConfigTest, EachDueChainDownloadsOverHttpsAndChangesTheTables) {
    RemoteConfigMgr::S().AddExtendConfig("extra.txt");
    RunChain();
    ASSERT_TRUE(RunUntil([&] { return m_Rebuilds == 1; }));
    // Three files are part of each chain, and AddExtendConfig() added a fourth.
    EXPECT_EQ(m_Log.Count("Update Config Success:HotUpdateRes:"), 4);
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("speed"), 1);
    EXPECT_TRUE(TDAdConfigTable::Find("RemoteBanner"));

    m_Server.On(kFile, {.body = Table("2")});
    const DateTime last(std::stoll(lastUpdate()));
    // Three hours after the last update the next one is not yet due; shortly after that, the
    // RunChain() below finds it due.
    Clock::SetWallClock(last.AddHours(3));
    bool ended = false;
    RemoteConfigMgr::S().StartChecker([&ended] { ended = true; });
    // With nothing to download the callback still comes, but between 8.8 and 9.2 seconds after the
    // start. The requests stay at the four from the first chain.
    RunSeconds(8.8);
    EXPECT_FALSE(ended);
    RunSeconds(0.4);
    EXPECT_TRUE(ended);
    EXPECT_EQ(m_Server.requests().size(), 4U);

    RunChain();
    ASSERT_TRUE(RunUntil([&] { return m_Rebuilds == 2; }));
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("speed"), 2);
}

// Goes through the ways a download can fail, each time with the old file on disk to be kept
// unchanged.
TEST_F(RemoteConfigTest, AFailedFileLeavesTheOldOneWholeAndTheDownloadDue) {
    WriteTable("remote_config", Table("old"));
    // The empty update time matters for the next round too: were it set, the following chain would
    // not be due and would log no error.
    const auto expectFailure = [this] {
        RunChain();
        EXPECT_EQ(m_Log.Count("Update Config Error:HotUpdateRes:remote_config.txt"), 1);
        EXPECT_EQ(ReadFile(FilePath::persistentDataPath4Res() + "config/remote_config.txt"), Table("old"));
        EXPECT_EQ(lastUpdate(), "");
    };
    // A body is not enough: a valid table with status 500 is refused, and so are a page instead of
    // a table and an answer cut off after 9 bytes.
    const HttpServer::Reply replies[] = {
        {.status = 404}, {.status = 500, .body = Table("1")}, {.body = "<html>"}, {.body = Table("1"), .cutAfter = 9}};
    for (const HttpServer::Reply& reply : replies) {
        m_Server.On(kFile, reply);
        expectFailure();
    }

    m_Server.On(kFile, {.body = Table("1")});
    // The server's answer is good again, but without the CA file its certificate cannot be
    // verified.
    Net::SetCaFile({});
    expectFailure();
    m_Server.Stop();
    expectFailure();
    CloudConfig::S().remoteConfigServer = "";
    expectFailure();
    // In the first rounds the chain's other files could be fetched, and still no rebuild was
    // started.
    EXPECT_EQ(m_Rebuilds, 0);
}

// The server is given by its full URL here, where the fixture uses address(), and that is what
// makes the chain use plain HTTP.
TEST_F(RemoteConfigTest, PlainHttpMustBeAskedForAndTheSwitchOffAsksNothing) {
    HttpServer plain;
    CloudConfig::S().remoteConfigServer = plain.url();
    FromJsonText(R"({"m_IsResUpdateActive": false, "m_ResUpdateVersion": ""})", AppConfig::S());
    bool ended = false;
    RemoteConfigMgr::S().StartChecker([&ended] { ended = true; });
    // With the switch off the callback comes within StartChecker() itself, before any frame runs.
    EXPECT_TRUE(ended);

    FromJsonText(R"({"m_IsResUpdateActive": true})", AppConfig::S());
    RunChain();
    ASSERT_EQ(plain.requests().size(), 3U);
    // The version is still empty, so the path has no folder for it, unlike kFile.
    EXPECT_EQ(plain.requests()[0].path, "/com.meridel.oreloop/config/app_config.txt");
}

// A version is newer if the first differing number is larger. Parts that are missing count as 0,
// so the own version with ".0" added is not newer, while ".0.0.0.0.1" makes it so. An empty
// version is never newer.
TEST_F(EngineTest, VersionsAreComparedNumberByNumber) {
    const auto isNewer = [](const std::string& version) {
        TDAppConfigTable::Parse(
            TextTable("com.meridel.oreloop\tAndroid\ncom.meridel.oreloop.version\t" + version + "\n"));
        TDAppConfigTable::Reset();
        return RemoteConfigMgr::CheckAppHasNewVersion();
    };
    const std::string own = Host::appVersion();
    // As a float, the first of these is no greater than our own.
    for (const std::string& version : {own + ".0.0.0.0.1", std::string("100")})
        EXPECT_TRUE(isNewer(version)) << version;
    for (const std::string& version : {own, own + ".0", std::string("0.0.0.9"), std::string()}) {
        EXPECT_FALSE(isNewer(version)) << version;
    }
    // Later parts go behind the decimal point, each with a 0 before it: "1.2.3" becomes 1.0203 and
    // "1.10" becomes 1.010. That puts 1.10 below 1.2.3, so these floats do not give the order of
    // versions.
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("1.2.3"), 1.0203F);
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("1.10"), 1.01F);
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("3"), 3);
}

// The request returns before the answer is there. The listener notes the thread it is called on,
// which must be the test's own, and just once.
TEST_F(EngineTest, TheInstallReferrersAnswerIsTakenOnTheMainThread) {
    StandIns::ApplyScript(R"({"host": {"organicInstall": false}})");
    std::vector<std::thread::id> threads;
    // Registered before the request, so that the event cannot be missed.
    EventSystem::S().Register(SDKEventID::OnAFStatusFetched, [&] { threads.push_back(std::this_thread::get_id()); });
    InstallReferrerMgr& referrer = InstallReferrerMgr::S();
    referrer.GetInstallReferer();
    EXPECT_FALSE(referrer.isInit() || referrer.isNonOrganicUser());

    ASSERT_TRUE(RunUntil([&] { return referrer.isInit(); }));
    EXPECT_TRUE(referrer.isNonOrganicUser());
    EXPECT_THAT(threads, testing::ElementsAre(std::this_thread::get_id()));
    EXPECT_TRUE(m_Log.Has("install referer geted => Falsenon-organic"));
}

}  // namespace
}  // namespace Testing
