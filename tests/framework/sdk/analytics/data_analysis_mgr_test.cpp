#include "framework/sdk/analytics/data_analysis_define.h"
#include "framework/ui/manager/ui_mgr.h"
#include "platform/base/time/clock.h"
#include "tests/framework/sdk/services_test.h"

namespace Testing {
namespace {

using namespace Torvik;
using namespace testing;

class AnalyticsHub : public ServicesTest {
protected:
    void Start() {
        StartServices();
        m_Journal.Skip();
    }

    /// Starts anew on that install day, and gives the events of the cold start.
    Texts ColdStart(int installDay) {
        Prefs::SetString("key_install1027", std::to_string(Clock::now().date().AddDays(-installDay).ticks()));
        Restart();
        Start();
        RunSeconds(14);
        return m_Journal.Events();
    }
};

TEST_F(AnalyticsHub, RecordsDecideWhichAdaptersRegister) {
    DataAnalysisConfig& section = SDKConfig::S().dataAnalysisConfig;
    section.thinkingDataConfig.appId.clear();
    section.rangersConfig.appId.clear();
    section.facebookConfig.isEnable = false;
    SDKAdapterRegistry().Add<AbstractSDKAdapter>("Torvik.FirebaseDataAdapter");
    Start();
    hub().CustomEvent("e");
    EXPECT_THAT(m_Journal.Receivers("e"), ElementsAre("talkingdata"));
    EXPECT_EQ(m_Log.Count("Failed Register DataAnalysisAdapter:"), 2);
    EXPECT_THAT(m_Log.errors(), ElementsAre("DataAnalysis Adapter Create Failed:Torvik.FirebaseDataAdapter"));

    section.isEnable = false;
    hub().InitSupplement();
    hub().CustomEvent("f");
    EXPECT_THAT(m_Journal.Receivers("f"), IsEmpty());
}

TEST_F(AnalyticsHub, AnAdapterThatThrowsIsLoggedAndTheRestGoOn) {
    Start();
    hub().CustomEventDic("no map", static_cast<const TextMap*>(nullptr));
    EXPECT_THAT(m_Journal.Receivers("no map"), ElementsAre("thinkingdata", "facebook", "rangers"));

    TextMap repeated = {{"fb_description", "a"}};
    hub().CustomValueEvent("e", 1, "b", &repeated);
    hub().AddIgnoreEvent("x", {});
    hub().AddWhiteListEvent("x", {});
    EXPECT_THAT(m_Log.errors(), SizeIs(4));
}

TEST_F(AnalyticsHub, CountedEventsAreSentOncePerRunInstallOrDay) {
    const auto sendAllTwice = [this] {
        m_Journal.Skip();
        for (int i = 0; i < 2; ++i) {
            hub().CustomEventSingleton("run");
            hub().CustomEventSingleton("run", "x");
            hub().CustomEventLifeCircleSingle("install", std::to_string(i));
            hub().CustomEventLifeCircleSingle("");
            hub().CustomEventDicLifeCircleSingle("installDic", {});
            hub().OnAnalysisTimeTickForEvent(4 + i);
            hub().CustomEventDailySingle("day", "x", true);
            hub().CustomEventDailySingleDic("dayDic", {});
        }
        return m_Journal.Events();
    };
    ColdStart(4);
    EXPECT_THAT(sendAllTwice(),
                ElementsAre("run", "run x", "install 0", "installDic", "day x_4", "dayDic", "life_time_minute_5"));
    ColdStart(4);
    EXPECT_THAT(sendAllTwice(), ElementsAre("run", "run x"));
    ColdStart(35);
    EXPECT_THAT(sendAllTwice(), ElementsAre("run", "run x", "day x_30", "dayDic"));
}

TEST_F(AnalyticsHub, LoginCountersReportOnTheFollowingDay) {
    m_FrameRate = 10;
    for (int i = 0; i < 4; ++i) ColdStart(1);
    EXPECT_THAT(ColdStart(2), Each(Not(StartsWith("Login"))));
    for (int i = 0; i < 4; ++i) ColdStart(2);
    Prefs::SetInt("Login_Daily_Times", 11);
    EXPECT_THAT(ColdStart(3), ElementsAre("AppStart coldLa", "Retain 3", "RetainDaily Retain_3_3",
                                          "Login_Daily_Count5 3", "Login_Daily_Times10 3"));
    EXPECT_THAT(ColdStart(5), ElementsAre(_, _, _, "Login_Count_InDay5 10"));
    EXPECT_THAT(ColdStart(7), SizeIs(3));
}

TEST_F(AnalyticsHub, AnUnreadableInstallTimeIsReported) {
    for (const char* stored : {"soon", "-1", "9000000000000000000"}) {
        Prefs::SetString("key_install1027", stored);
        Restart();
        Start();
        RunSeconds(14);
        EXPECT_THAT(m_Journal.Events(), IsSupersetOf({"s_parse_time_error", "AppStart coldLa"})) << stored;
    }
}

TEST_F(AnalyticsHub, FocusIsAWarmStartAndChecksRetentionOnTheNextDayOnly) {
    const auto returnAfter = [this](int days) {
        m_Journal.Skip();
        Clock::SetWallClock(Clock::now().AddDays(days));
        for (const bool focused : {false, true}) {
            EventSystem::S().Send(EngineEventID::OnApplicationFocusChange, focused);
            engine().SetFocused(focused);
        }
        return m_Journal.Events();
    };
    Start();
    EXPECT_THAT(returnAfter(0), ElementsAre("AppStart hotLa"));
    EXPECT_THAT(returnAfter(2), ElementsAre("AppStart hotLa"));
    EXPECT_THAT(returnAfter(-1),
                ElementsAre("AppStart hotLa", "w_retention 7", "Day1 Retention 7", "day1_retention 7"));
    EXPECT_EQ(Prefs::GetInt("retention_flag_day1"), 1);
}

TEST_F(AnalyticsHub, PanelsAreLoggedByTheirType) {
    Start();
    IPanelEventLogger& logger = *UIMgr::S().panelEventLogger();
    for (int i = 0; i < 2; ++i) {
        logger.LogPanelOpen("A", PanelEventLogType::Mix);
        logger.LogPanelClose("B", PanelEventLogType::LifeCircleSingle);
    }
    EXPECT_THAT(m_Journal.Events(), ElementsAre("w_page_view", "SinglePanelEvent A_open", "PanelEvent A_open",
                                                "B_close", "w_page_view", "PanelEvent A_open"));
}

TEST_F(AnalyticsHub, SchemeEventsCarryTheirOwnParametersOnly) {
    SDKConfig::S().dataAnalysisConfig.embedsdkConfig.enableAF = false;
    Start();
    hub().VelmorEvt_EndPlay("s", VelmorEvtDefine::GameResultType::fail, 9);
    hub().VelmorEvt_UserLogin("u", "mail", CommonResultType::Success, "d");
    hub().VelmorEvt_UserLogout("u");
    EXPECT_THAT(m_Journal.Parameters("facebook"),
                ElementsAre("{'item_id':'s','result':'fail','time':9}",
                            "{'type':'mail','description':'d','result':'1'}", "{'fb_description':{'item_id':'u'}}"));
    EXPECT_THAT(m_Journal.Calls(), IsSupersetOf({"appsflyer.setCustomerUserId", "embed.setUserAppId"}));

    m_Journal.Skip();
    for (const int index : {0, 1, 3, 11, 12}) hub().CustomEvent_KeyBehavior(index);
    EXPECT_THAT(m_Journal.Events(), ElementsAre("w_key_behavior1", "w_key_behavior11"));
    EXPECT_THAT(m_Log.errors(), SizeIs(3));
}

TEST_F(AnalyticsHub, ActionCountersFireAtTheirInterval) {
    using namespace VelmorEvtDefine;
    EXPECT_FALSE(AddPlayerActionCount("tap", 9));
    SetPlayerActionInterval("tap", 3, false);
    EXPECT_TRUE(AddPlayerActionCount("tap", 5));
    EXPECT_FALSE(AddPlayerActionCount("tap", 2));
    SetPlayerActionInterval("tap", 4, false);
    EXPECT_TRUE(AddPlayerActionCount("tap", 2));
    EXPECT_FALSE(AddPlayerActionCount("tap", 3));
    SetPlayerActionInterval("tap", 4, true);
    EXPECT_FALSE(AddPlayerActionCount("tap", 3));
}

TEST(DataAnalysisDefine, TranslatesPlatformNumbers) {
    for (const auto& [theirs, ours] : {std::pair{0, 37}, {3, 4}, {9, 37}, {23, 24}, {29, 36}, {40, 37}, {-1, 37}}) {
        EXPECT_EQ(DataAnalysisDefine::GetPlatformIndexByOvsdkIndex(theirs), ours) << theirs;
    }
}

}  // namespace
}  // namespace Testing
