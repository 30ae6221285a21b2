/*
 * Feeds scripted conversion replies to the services and checks four outlets: the saved
 * AppsFlyerAttr preference, the SDK events heard, the journal of service calls and the error log.
 * Listeners have to be in place before the services start, because the reply arrives during
 * start-up. The last test turns to event routing and checks which hub calls reach AppsFlyer, and
 * with what parameters.
 */
#include "framework/sdk/attribution/appsflyer_instance.h"
#include "tests/framework/sdk/services_test.h"

namespace Testing {
namespace {

using namespace Torvik;
using namespace testing;

class Attribution : public ServicesTest {
protected:
    void Start(std::string_view script) {
        Listen(SDKEventID::OnSDKConfSuccFetched);
        Listen(SDKEventID::OnSDKConfFetched);
        StartServices(script);
    }
};

TEST_F(Attribution, TheFirstStatusIsKeptForGood) {
    // The padded, capitalised status is trimmed and lower-cased before it is saved, and the 1.5
    // delay is reported as nonOrganic_1.
    Start(R"({"appsflyer": {"delay": 1.5, "conversionData": {"af_status": " Non-organic "}}})");
    EXPECT_EQ(Prefs::GetString("AppsFlyerAttr"), "non-organic");
    EXPECT_THAT(m_Heard, ElementsAre("OnSDKConfSuccFetched", "OnSDKConfFetched[True]"));
    EXPECT_THAT(m_Journal.Events(),
                ElementsAre("AppsFlyerAttribute non-organic", "w_user_segment", "c_appflyer_return_time nonOrganic_1"));

    Restart();
    m_Journal.Skip();
    // An empty script answers organic. The status saved before the restart wins, and the mismatch
    // is only logged.
    Start("{}");
    EXPECT_TRUE(AppsFlyerInstance::S().IsNonOrganicUser());
    EXPECT_THAT(m_Journal.Events(), ElementsAre("AppsFlyerTrackerExpection organic"));
    EXPECT_THAT(m_Log.errors(), ElementsAre("AppsFlyerTrackerCallbacks SaveAttr:non-organic   CurrentAttr:organic"));
}

TEST_F(Attribution, AnAnswerWithoutAStatusIsAFailure) {
    Start(R"({"appsflyer": {"outcome": "fail"}})");
    // Five unusable payloads plus the scripted failure make the six False events expected below.
    for (const char* payload : {"", "{", "[1]", "{}", R"({"af_status": null})"}) {
        AppsFlyerInstance::S().onConversionDataSuccess(payload);
    }
    EXPECT_EQ(m_Heard, Texts(6, "OnSDKConfFetched[False]"));
    EXPECT_FALSE(Prefs::HasKey("AppsFlyerAttr"));
}

TEST_F(Attribution, AnAppOpenPayloadIsOnlyReadAndWhatIsNoObjectIsLogged) {
    Start("{}");
    m_Heard.clear();
    m_Journal.Skip();
    // The first two are objects and pass silently; the other four are logged.
    for (const char* payload : {R"({"link": "oreloop://mine", "depth": 3})", "{}", "", "{", "[1]", R"("text")"}) {
        AppsFlyerInstance::S().onAppOpenAttribution(payload);
    }
    EXPECT_EQ(m_Log.Count("onAppOpenAttribution Unreadable Data:"), 4);
    EXPECT_TRUE(m_Log.Has("onAppOpenAttribution Unreadable Data:[1]"));
    EXPECT_THAT(m_Heard, IsEmpty());
    EXPECT_THAT(m_Journal.Events(), IsEmpty());
    EXPECT_EQ(Prefs::GetString("AppsFlyerAttr"), "organic");
}

TEST_F(Attribution, AListenerThatThrowsMakesItAFailure) {
    // Registered ahead of the recording listener, which therefore never hears the success event.
    EventSystem::S().Register(SDKEventID::OnSDKConfSuccFetched, [] { throw std::runtime_error("oops"); });
    Start("{}");
    EXPECT_THAT(m_Heard, ElementsAre("OnSDKConfFetched[False]"));
    EXPECT_THAT(m_Log.errors(), ElementsAre("AppsFlyerTrackerCallbacks:oops"));
}

TEST_F(Attribution, OnlyPaymentsAndTheWhitelistReachTheService) {
    StartServices();
    m_Journal.Skip();
    // None of these gets through: w_ad_imp is accepted further down, so here the route, the
    // capitals or the null map stops it.
    hub().CustomEvent("w_ad_imp");
    hub().CustomEventDicWithoutAppsflyer("w_ad_imp", {});
    hub().CustomEventWithAppsflyer("UpgradeType_AddTrain", "x");
    hub().CustomValueEvent("W_AD_IMP", 1);
    hub().CustomEventDic("w_ad_imp", static_cast<const ValueMap*>(nullptr));
    EXPECT_THAT(m_Journal.Parameters("appsflyer"), IsEmpty());

    TextMap texts = {{"revenue", "mine"}};
    ValueMap values = {{"n", 3}, {"description", "mine"}};
    hub().CustomEventWithAppsflyer("w_ad_imp");
    hub().CustomValueEvent("w_ad_imp", 0.5F, "x");
    // Entries of the caller's map beat the built-in ones: "mine" replaces 0.5 as revenue, and in
    // the next call x as description.
    hub().CustomValueEvent("af_app_opened", 0.5F, "x", &texts);
    hub().CustomValueEvent("af_app_opened", 0.5F, "x", &values);
    hub().Pay(1.99, 100);
    EXPECT_THAT(m_Journal.Parameters("appsflyer"),
                ElementsAre("{}", "{'af_revenue':'0.5','description':'x'}", "{'revenue':'mine','description':'x'}",
                            "{'revenue':'0.5','description':'mine','n':'3'}",
                            "{'af_revenue':'1.99','af_content_id':'100','af_currency':'USD'}"));
}

}  // namespace
}  // namespace Testing
