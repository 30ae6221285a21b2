#include "framework/sdk/analytics/adapters/rangers_client.h"
#include "framework/sdk/analytics/adapters/tt_events.h"
#include "framework/sdk/embed/embed_sdk_mgr.h"
#include "platform/base/crypto.h"
#include "platform/host/host_activity.h"
#include "tests/framework/sdk/services_test.h"

namespace Testing {
namespace {

using namespace Torvik;
using namespace testing;

using AnalyticsAdapters = ServicesTest;

TEST_F(AnalyticsAdapters, EachServiceGetsEventsInItsOwnForm) {
    StartServices();
    hub().SetCommonData(std::make_shared<ValueMap>(ValueMap{{"open_udid", "u"}, {"n", 1}}));
    m_Journal.Skip();
    hub().CustomEvent("plain");
    hub().CustomEvent("labelled", 7);
    hub().CustomEventDic("map", ValueMap{{"n", 3}, {"f", 0.5F}, {"d", 0.25}});
    hub().CustomEventDic("none", static_cast<const ValueMap*>(nullptr));

    EXPECT_THAT(m_Journal.Parameters("thinkingdata"),
                ElementsAre("{'open_udid':'u','n':1,'label':'empty'}", "{'open_udid':'u','n':1,'label':7}",
                            "{'open_udid':'u','n':3,'f':0.5,'d':0.25}", "{'open_udid':'u','n':1}"));
    EXPECT_THAT(m_Journal.Parameters("facebook"),
                ElementsAre("{}", "{'fb_description':7}", "{'n':3,'f':0.5,'d':0.25}"));
    EXPECT_THAT(m_Journal.Parameters("rangers"),
                ElementsAre("{'null':'null'}", "{'label':7}", "{'n':3,'f':0.5,'d':'0.25'}", "null"));
    EXPECT_THAT(m_Journal.Events(), ElementsAre("plain", "labelled 7", "map", "none"));
    EXPECT_THAT(m_Journal.Parameters("embed"), IsEmpty());
}

TEST_F(AnalyticsAdapters, FacebookTakesOnlyLevelsAndPaymentsBeforeItHasStarted) {
    StartServices(R"({"facebook": {"outcome": "never"}})");
    hub().CustomEvent("e");
    hub().CustomValueEvent("e", 2);
    hub().LevelFailed("3", "fell");
    hub().Pay(2, 50);
    EXPECT_THAT(m_Journal.Parameters("facebook"), ElementsAre("{'fb_level':'3','fb_description':'fell'}"));
    EXPECT_THAT(RecordedCalls("facebook", "LogPurchase"), SizeIs(1));
}

TEST_F(AnalyticsAdapters, RangersGivesTheDefaultsUntilItHasStarted) {
    StandIns::ApplyScript(R"({"rangers": {"abConfig": {"size": 4}, "abVersion": "v2"}})");
    IRangersClient& client = RangersClientMgr::S().GetInstance();
    EXPECT_EQ(client.GetABIntValue("size", 1), 1);
    EXPECT_EQ(client.GetABVersion(), std::nullopt);
    StartServices();
    EXPECT_EQ(client.GetABIntValue("size", 1), 4);
    EXPECT_EQ(client.GetABStringValue("colour", "red"), "red");
    EXPECT_EQ(client.GetABVersion(), "v2");
}

TEST_F(AnalyticsAdapters, TheABTextIsTakenOnceItCanBeRead) {
    using namespace TTEventSender;
    Listen(SDKEventID::OnLibraABAllFetch);
    Prefs::SetString("LibraABConfig_b", "stored");

    abConfsCallback("c=1=c=2");
    EXPECT_TRUE(m_Log.Has("abconfs exception:"));
    EXPECT_EQ(GetABTestConf("c", "none"), "1");

    abConfsCallback(R"("a" = "1"=b)");
    abConfsCallback("a=2");
    EXPECT_EQ(GetABTestConf("a", "none"), "1");
    EXPECT_EQ(GetABTestConf("b", "none"), "stored");
    EXPECT_EQ(GetABTestConf("c", "none"), "none");
    EXPECT_THAT(m_Heard, SizeIs(1));
}

TEST_F(AnalyticsAdapters, TheEmbeddedSDKIsCalledOnlyAfterInitAndWhereTheHostHasIt) {
    EmbedSDKMgr& sdk = EmbedSDKMgr::S();
    sdk.SetUserAppId("early");
    EXPECT_THAT(m_Log.errors(), SizeIs(1));

    sdk.Init({});
    sdk.SetWhitelist(Texts{"a", "b", "c"});
    EXPECT_THAT(m_Journal.Calls(),
                ElementsAre("embed.getInstance", "embed.enableDebugMode", "embed.enableAppsFlyer", "embed.enableUmeng",
                            "embed.enableFacebook", "embed.enableFireBase", "embed.init", "embed.setWhitelist"));
    EXPECT_EQ(RecordedCalls("embed", "setWhitelist").at(0)["names"], "a,b,c");

    m_Journal.Skip();
    StandIns::ApplyScript(R"({"embed": {"present": false}})");
    sdk.Init({});
    sdk.ReportCustomEvent("e", nullptr);
    EXPECT_THAT(m_Journal.Calls(), IsEmpty());
}

using HostPayloads = ServicesTest;

TEST_F(HostPayloads, ComeBackWholeOrNotAtAll) {
    using namespace HostActivity;
    StandIns::ApplyScript(R"({"host": {"httpKey": "one"}})");
    const std::string text(100'000, 'x');
    const std::string sealed = HttpEncrypt(HttpCompress(text));
    EXPECT_LT(sealed.size(), 1000);
    EXPECT_EQ(HttpDecrypt(sealed), text);
    EXPECT_THROW(HttpDecrypt("short"), Crypto::Error);
    EXPECT_THROW(HttpDecrypt(HttpEncrypt("not compressed")), Crypto::Error);

    StandIns::ApplyScript(R"({"host": {"httpKey": ""}})");
    EXPECT_THROW(HttpEncrypt(text), Crypto::Error);
}

}  // namespace
}  // namespace Testing
