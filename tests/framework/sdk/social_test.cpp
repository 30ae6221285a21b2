#include <set>

#include "framework/core/event/event_system.h"
#include "framework/i18n/i18_mgr.h"
#include "framework/sdk/sdk_event_id.h"
#include "framework/sdk/social/rate_mgr.h"
#include "framework/sdk/social/social_mgr.h"
#include "framework/table/td_social_adapter.h"
#include "platform/base/time/clock.h"
#include "platform/host/stand_in.h"
#include "tests/support/fixtures/ui_test.h"
#include "tests/support/probes/analytics_probe.h"
#include "tests/support/service_journal.h"

namespace Torvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::RecordedCalls;
namespace Analytics = Testing::AnalyticsProbe;

class SocialTest : public Testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Analytics::Install();
        UIDataTable::AddPanelData(EngineUI::RatePanel, nullptr, "GamePanel/RatePanel");
    }

    static SocialMgr& social() { return SocialMgr::S(); }
    static void Focus(bool focused) { EventSystem::S().Send(EngineEventID::OnApplicationFocusChange, focused); }
    // Puts the three heading lines in front, so callers pass only data rows, written as Id, tab,
    // Param1 and a line end.
    static void Table(const std::string& rows) {
        TDSocialAdapterTable::Parse("\t\nstring\tstring\nId\tParam1\n" + rows);
    }

    // The first half second lets the panel open, as FindPanel's result is used unchecked; the
    // second lets it close, which it must do whichever button was tapped.
    void AnswerPrompt(std::string_view button) {
        RateMgr::S().RequestReview();
        RunSeconds(0.5);
        Tap(*ui().FindPanel(EngineUI::RatePanel)->node().Find(button));
        RunSeconds(0.5);
        EXPECT_EQ(ui().GetPanelCount(), 0);
    }
};

TEST_F(SocialTest, BeforeInitNothingHappensAndNothingIsCounted) {
    m_Log.Clear();
    social().ShareTextWithURL("t", "m", "u");
    social().ShareImage("t", "p");
    social().OpenMarketRatePage();
    social().OpenMarketDownloadPage("a.b");
    EXPECT_EQ(social().GetMarketDetailPageURL(), "");
    EXPECT_FALSE(social().supportShare2Social());
    // One error for each of the six calls above. The two below are asked after this count, so they
    // do not enter into it.
    EXPECT_EQ(m_Log.errors().size(), 6u);
    EXPECT_EQ(social().GetShareTime(), 0);
    EXPECT_FALSE(social().NeedShowRatePanel());
    EXPECT_THAT(Analytics::Take(), IsEmpty());
}

TEST_F(SocialTest, TextsAreCountedAndPicturesFinishOnRealTime) {
    int texts = 0;
    int pictures = 0;
    EventSystem::S().Register(EngineEventID::OnShare2Social, [&] { ++texts; });
    EventSystem::S().Register(SDKEventID::OnShareImageFinish, [&] { ++pictures; });
    social().Init();
    social().ShareTextWithURL("Title", "Look", "link");
    social().ShareTextWithURLByPackage("Title", "Look", "link", "a.b");
    social().ShareImage("Title", "mine.jpg");
    social().OpenMarketDownloadPage("c.d");

    // The plain share and the one aimed at a package take different host calls, but both join the
    // message and the link with a line break.
    EXPECT_EQ(RecordedCalls("host", "startActivity").at(0)["text"], "Look\nlink");
    EXPECT_EQ(RecordedCalls("host", "shareText").at(0).dump(),
              R"({"title":"Title","text":"Look\nlink","package":"a.b"})");
    EXPECT_EQ(RecordedCalls("host", "sharePicture").at(0)["path"], "mine.jpg");
    EXPECT_EQ(RecordedCalls("host", "OpenURL").at(0)["url"], "market://details?id=c.d");
    // Analytics count three shares, the picture included, while GetShareTime and OnShare2Social
    // count only the two texts.
    EXPECT_THAT(Analytics::Take(), ElementsAre("Share2Social+", "Share2Social+", "Share2Social+", "CrossExt/c.d+"));
    EXPECT_EQ(social().GetShareTime(), 2);
    EXPECT_EQ(texts, 2);

    // With game time stopped the picture must still finish: not after 4.9 seconds, but by 5.1, so
    // the wait runs on real time.
    Time::setTimeScale(0);
    RunSeconds(4.9);
    EXPECT_EQ(pictures, 0);
    RunSeconds(0.2);
    EXPECT_EQ(pictures, 1);
}

TEST_F(SocialTest, ThePromptIsDueAfterTwentyMinutesWithTheFocus) {
    social().Init();
    Clock::Advance(1000);
    // The 600 seconds without focus do not count: 1000 + 201 = 1201. That is not yet enough, and
    // one second more is.
    Focus(false);
    Clock::Advance(600);
    Focus(true);
    Clock::Advance(201);
    EXPECT_EQ(social().GetGameTotalPlayingTime(), 1201);
    EXPECT_FALSE(social().NeedShowRatePanel());
    Clock::Advance(1);
    EXPECT_TRUE(social().NeedShowRatePanel());

    Focus(false);
    // The prompt is still due after a restart and a new Init, so the time played outlasts the run.
    Restart();
    social().Init();
    EXPECT_TRUE(social().NeedShowRatePanel());
}

TEST_F(SocialTest, LaterPutsThePromptOffAndRatingEndsItForGood) {
    social().Init();
    Clock::Advance(2000);
    AnswerPrompt("Dialog/Later");
    EXPECT_FALSE(social().NeedShowRatePanel());
    EXPECT_THAT(RecordedCalls("host", "OpenURL"), IsEmpty());
    // Later starts the wait afresh: the 2000 seconds before it no longer count, and another 1201
    // are needed.
    Clock::Advance(1201);
    EXPECT_TRUE(social().NeedShowRatePanel());

    AnswerPrompt("Dialog/Rate");
    EXPECT_EQ(RecordedCalls("host", "OpenURL").at(0)["url"], "market://details?id=com.meridel.oreloop");
    EXPECT_THAT(Analytics::Take(), testing::Contains("OpenMarketRatePage").Times(1));
    // After a rating the prompt can still be opened directly, but it never falls due by itself,
    // even after 5000 more seconds.
    AnswerPrompt("Dialog/Close");
    Clock::Advance(5000);
    EXPECT_FALSE(social().NeedShowRatePanel());
}

TEST_F(SocialTest, AReviewIsAskedAtEveryNthCall) {
    std::vector<bool> asked;
    // The third call asks and the next two begin a new round. A frequency of 0 does not ask, and
    // -1 asks at once.
    for (const int frequency : {3, 3, 3, 3, 3, 0, -1}) asked.push_back(RateMgr::S().RequestReviewCount(frequency));
    EXPECT_THAT(asked, ElementsAre(false, false, true, false, false, false, true));
}

TEST_F(SocialTest, ARandomTextPrefersTheLanguage) {
    // Aen holds the English variant of A. B has a negative count but a first row, C a count
    // without a row, and D nothing.
    Table("A_Count\t3\nA_0\ta\nA_1\tb\nA_2\tc\nAen_Count\t2\nAen_0\tx\nAen_1\ty\nB_Count\t-4\nB_0\tonly\nC_Count\t1\n");
    const auto draw = [](std::string_view prefix) {
        std::set<std::string> texts;
        // A hundred draws make it practically certain that each text turns up, if they are equally
        // likely. The set drops repeats and sorts, so the expected lists can be written in order.
        for (int i = 0; i < 100; ++i) texts.insert(social().GetRandomLanguageConfig(prefix).value_or("none"));
        return texts;
    };
    I18Mgr::S().SwitchLanguage(SystemLanguage::English);
    EXPECT_THAT(draw("A"), ElementsAre("x", "y"));
    // No rows exist for this language, so the draw falls back to the plain A rows.
    I18Mgr::S().SwitchLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_THAT(draw("A"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(draw("B"), ElementsAre("only"));
    EXPECT_FALSE(social().GetRandomLanguageConfig("C"));
    EXPECT_FALSE(social().GetRandomLanguageConfig("D"));
    EXPECT_TRUE(m_Log.Has("Invalid Count Config For RandomLanguageConfig:C"));
    EXPECT_TRUE(m_Log.Has("Not Find RandomLanguageConfig:D"));
}

TEST_F(SocialTest, GameCenterTakesScoresOnceThePlayerIsSignedIn) {
    Table("Depth\tboard.depth\nBlank\t\n");
    IOSSocialAdapter adapter;
    EXPECT_TRUE(adapter.InitWithConfig(SDKConfig::S(), nullptr));
    // Sent before the sign-in was answered, so score 1 is dropped and does not appear in the
    // record below.
    adapter.ReportScore("Depth", 1);
    RunFrames(2);
    EXPECT_TRUE(m_Log.Has("[GameCenter]OnAuthenticatedEvent:True Auth:True"));
    // The empty, unknown and blank boards are passed over; only Depth has a leaderboard in the
    // table.
    for (const char* board : {"", "Unknown", "Blank", "Depth"}) adapter.ReportScore(board, 2);
    RunFrames(2);
    EXPECT_EQ(Json(RecordedCalls("host", "ReportScore")).dump(), R"([{"score":2,"leaderboard":"board.depth"}])");
    EXPECT_TRUE(m_Log.Has("[GameCenter]OnReportScoreEvent:True"));

    StandIns::ApplyScript(R"({"host": {"gameCenter": false}})");
    EXPECT_FALSE(IOSSocialAdapter().InitWithConfig(SDKConfig::S(), nullptr));
}

}  // namespace
}  // namespace Torvik
