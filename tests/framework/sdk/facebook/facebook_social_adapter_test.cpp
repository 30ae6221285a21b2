/*
 * Runs the Facebook adapter against scripted replies and checks the events it sends, its login
 * state, the users it stores and the Graph queries it issues. Start applies a script, registers
 * listeners and initialises the adapter; replies then arrive over the following frames, which is
 * why nearly every request is followed by RunFrames. Later scripts replace replies halfway through
 * a test. The adapter is a singleton, so what one step stores is seen by the next.
 */
#include "framework/sdk/facebook/facebook_social_adapter.h"

#include <gmock/gmock.h>

#include "framework/core/event/engine_event_id.h"
#include "framework/core/event/event_system.h"
#include "framework/sdk/sdk_event_id.h"
#include "platform/base/files/files.h"
#include "platform/engine/render/texture/texture.h"
#include "platform/host/stand_in.h"
#include "tests/framework/sdk/journal_reader.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/log_capture.h"

namespace Testing {
namespace {

using namespace Torvik;
using testing::ElementsAre;
using testing::IsEmpty;

// The scores are out of order, and the highest belongs to a user without an id. If that entry were
// not skipped, it would take first place.
constexpr std::string_view kScores = R"({"data": [
    {"user": {"id": "a", "name": "Ada"}, "score": 5},
    {"user": {"id": "b", "name": "Bo"}, "score": 9},
    {"user": {"name": "Nobody"}, "score": 99},
    {"user": {"id": "d", "name": "Dee"}, "score": 8}]})";

class FacebookTest : public EngineTest {
protected:
    static FacebookSocialAdapter& fb() { return FacebookSocialAdapter::S(); }

    /// Starts the adapter under that script for "facebook".
    void Start(const std::string& script = "{}") {
        // The script is inserted as it stands and must be valid JSON by itself.
        Platform::StandIns::ApplyScript(R"({"facebook": )" + script + "}");
        // Registering before Init catches events sent during it. Call Start once per test, as a
        // second call would add the listeners again and double every note.
        for (const SDKEventID event :
             {SDKEventID::OnFBRefreshPlayerInfoEvent, SDKEventID::OnFBLoginEvent, SDKEventID::OnFBLogoutEvent,
              SDKEventID::OnFBRefreshSelfScoreEvent, SDKEventID::OnFBRefreshRankScoreEvent,
              SDKEventID::OnFBRefreshFriendEvent, SDKEventID::OnFBPostScoreEvent, SDKEventID::OnFBRetrievePhoto}) {
            EventSystem::S().Register(event, [this, event](int, const Platform::Args& args) {
                // An event without arguments is noted by its bare name, others with a list, such
                // as "OnFBLoginEvent[True]".
                m_Heard.push_back(Platform::EnumName(event) + (args.empty() ? "" : args.ToText()));
            });
        }
        fb().Init();
        RunFrames(2);
    }

    void SignIn() {
        fb().PromptForLogin();
        RunFrames(3);
        // Drops the login's own events so that tests see only what follows. Whether the login
        // worked is left to the caller.
        m_Heard.clear();
    }

    /// The Graph API queries sent so far, as "METHOD query".
    [[nodiscard]] Texts Queries() const {
        Texts queries;
        for (const Platform::Json& line : m_Journal.Lines()) {
            // Other service calls, such as logins, share the journal and are passed over.
            if (line["call"] == "API")
                queries.push_back(line["args"]["method"].get<std::string>() + " " +
                                  line["args"]["query"].get<std::string>());
        }
        return queries;
    }

    // One text per ranked user, "rank name score", in the order the adapter keeps them.
    [[nodiscard]] static Texts Ranking() {
        Texts ranking;
        for (const FacebookUserInfo* user : fb().allGamerUserInfoList())
            ranking.push_back(std::to_string(user->rank) + " " + user->userName + " " +
                              std::to_string(user->gameSocre));
        return ranking;
    }

    JournalReader m_Journal;
    LogCapture m_Log;
    Texts m_Heard;
};

TEST_F(FacebookTest, SignsInReadsThePlayersNameAndFallsBackToReadPermissionAtResume) {
    Start(R"({"user": "42", "graph": {"/42": {"first_name": "Fay", "last_name": "Lind"}}})");
    EXPECT_EQ(fb().socialState(), SocialState::Init);
    EXPECT_FALSE(fb().isLoggedIn());

    // Login takes two steps: the login reply, then a query for the player's name, whose result
    // sends the second event.
    fb().PromptForLogin();
    RunFrames(3);
    EXPECT_EQ(fb().socialState(), SocialState::Logined);
    EXPECT_THAT(m_Heard, ElementsAre("OnFBLoginEvent[True]", "OnFBRefreshPlayerInfoEvent[42, True]"));
    ASSERT_NE(fb().selfUserInfo(), nullptr);
    // First and last name are joined without a space.
    EXPECT_EQ(fb().selfUserInfo()->userName, "FayLind");
    EXPECT_THAT(Queries(), ElementsAre("GET /42?fields=first_name,last_name"));

    fb().PromptForPublishLogin();
    RunFrames(3);
    EXPECT_TRUE(fb().isPublishLoggedIn());
    EXPECT_TRUE(FacebookSocialAdapter::havePublishActions());

    // False means the application has resumed. The publish login is given up, but the read login
    // stays.
    EventSystem::S().Send(EngineEventID::OnApplicationPauseChange, false);
    EXPECT_FALSE(fb().isPublishLoggedIn());
    EXPECT_TRUE(fb().isLoggedIn());
    m_Journal.Skip();
    fb().PromptForPublishLogin();
    // The publish login was really forgotten: the adapter asks the service again instead of
    // reporting success.
    EXPECT_THAT(m_Journal.Calls(), ElementsAre("facebook.LogInWithPublishPermissions"));
}

TEST_F(FacebookTest, APublishLoginThatThePlayerRefusesIsNoPublishLogin) {
    Start(R"({"declined": ["publish_actions"]})");
    fb().PromptForPublishLogin();
    RunFrames(3);
    // The login itself went through and only the permission was refused, so the state is Logined
    // while the event says False. No name is scripted, hence the "local" player.
    EXPECT_THAT(m_Heard, ElementsAre("OnFBLoginEvent[False]", "OnFBRefreshPlayerInfoEvent[local, False]"));
    EXPECT_EQ(fb().socialState(), SocialState::Logined);
    EXPECT_TRUE(m_Log.Has("#Facebook Not Logged In with public permission."));

    m_Heard.clear();
    fb().PromptForPublishLogin();
    RunFrames(3);
    // The second refusal brings no player event, as the player was already signed in.
    EXPECT_THAT(m_Heard, ElementsAre("OnFBLoginEvent[False]"));
    EXPECT_EQ(fb().socialState(), SocialState::Logined);

    m_Heard.clear();
    m_Journal.Skip();
    // Without the publish login a score is refused at once, before a frame runs and without a
    // query.
    fb().PostScore(7);
    EXPECT_THAT(m_Heard, ElementsAre("OnFBPostScoreEvent[False]"));
    EXPECT_THAT(Queries(), IsEmpty());
}

TEST_F(FacebookTest, AFailedLoginIsLoggedAndReported) {
    Start(R"({"calls": {"LogInWithReadPermissions": {"outcome": "fail"}}})");
    SignIn();
    EXPECT_FALSE(fb().isLoggedIn());
    EXPECT_THAT(m_Log.errors(), testing::Contains(testing::HasSubstr("#Facebook Not Logged In")));
}

TEST_F(FacebookTest, ScoresRankTheUsersWithAnIdAndAreThrottled) {
    Start(R"({"graph": {"/app/scores": )" + std::string(kScores) + "}}");
    SignIn();
    // Signed in with no ranking yet, so a refresh is due.
    EXPECT_TRUE(fb().isRankDataNeedRefresh());
    fb().RefreshRankScore(30);
    RunFrames(2);
    EXPECT_THAT(m_Heard, ElementsAre("OnFBRefreshRankScoreEvent[True]"));
    // The argument of RefreshRankScore becomes the user limit in the query.
    EXPECT_THAT(Queries(), testing::Contains("GET /app/scores?fields=score,user.limit(30)"));
    EXPECT_THAT(Ranking(), ElementsAre("1 Bo 9", "2 Dee 8", "3 Ada 5"));
    // Gives the nearest user strictly above the score: for 7 that is Dee with 8, not Bo with 9,
    // and for 9 there is nobody.
    EXPECT_EQ(fb().fbUserInfoMgr().GetNextUserInfoBeyondScore(7)->userName, "Dee");
    EXPECT_EQ(fb().fbUserInfoMgr().GetNextUserInfoBeyondScore(9), nullptr);
    EXPECT_FALSE(fb().isRankDataNeedRefresh());
    // Fresh data blocks a refresh for a while; after 301 seconds one is due again.
    RunSeconds(301);
    EXPECT_TRUE(fb().isRankDataNeedRefresh());
}

TEST_F(FacebookTest, MalformedRepliesChangeNothing) {
    Start();
    SignIn();
    // In turn: text that is no JSON, text holding a list, data that is no list, and an object
    // without data.
    for (const std::string reply : {R"("not json")", R"("[1, 2]")", R"({"data": 3})", R"({"paging": {}})"}) {
        SCOPED_TRACE(reply);
        Platform::StandIns::ApplyScript(R"({"facebook": {"graph": {"/app/scores": )" + reply + R"(, "/me/friends": )" +
                                        reply + "}}}");
        m_Heard.clear();
        fb().RefreshRankScore(30);
        fb().RefreshFriends();
        RunFrames(2);
        // The events say True because the requests succeeded. Nothing usable was read, though, so
        // both refreshes remain due.
        EXPECT_THAT(m_Heard, ElementsAre("OnFBRefreshRankScoreEvent[True]", "OnFBRefreshFriendEvent[True]"));
        EXPECT_TRUE(fb().isRankDataNeedRefresh());
        EXPECT_TRUE(fb().isFriendsDataNeedRefresh());
    }
    // Each entry breaks in its own way: a number, a user that is no object, a score given as text,
    // and no user at all. None of them may leave a user behind.
    Platform::StandIns::ApplyScript(R"({"facebook": {"graph": {"/app/scores":
        {"data": [7, {"user": "b", "score": 1}, {"user": {"id": "b"}, "score": "9"}, {"score": 2}]}}}})");
    fb().RefreshRankScore(30);
    RunFrames(2);
    EXPECT_THAT(fb().allUserInfoList(), IsEmpty());
}

TEST_F(FacebookTest, FriendsGetTheirNamesAndAWaitingQueryIsNotSentAgain) {
    // The delay applies to the name query after login as well, so the test waits that one out
    // before it counts queries.
    Start(
        R"({"graph": {"/me/friends": {"data": [{"id": "f", "first_name": "F", "last_name": "L"}, {"first_name": "X"}]}},
              "calls": {"API": {"delay": 1}}})");
    SignIn();
    RunSeconds(2);
    m_Heard.clear();
    m_Journal.Skip();
    fb().RefreshFriends();
    // The first query is still waiting, so this call adds neither a query nor an event.
    fb().RefreshFriends();
    RunFrames(1);
    EXPECT_THAT(m_Heard, IsEmpty());
    RunSeconds(1.5);
    EXPECT_THAT(Queries(), ElementsAre("GET /me/friends?fields=first_name,last_name"));
    EXPECT_THAT(m_Heard, ElementsAre("OnFBRefreshFriendEvent[True]"));
    ASSERT_NE(fb().fbUserInfoMgr().GetUserBase("f"), nullptr);
    EXPECT_EQ(fb().fbUserInfoMgr().GetUserBase("f")->userName, "FL");
    // A friend known only by name has the score -1, which keeps them apart from one who scored 0.
    EXPECT_EQ(fb().fbUserInfoMgr().GetUserBase("f")->gameSocre, -1);
    EXPECT_FALSE(fb().isFriendsDataNeedRefresh());
}

TEST_F(FacebookTest, LoggingOutForgetsEveryUserAndTheRanking) {
    Start(R"({"graph": {"/app/scores": )" + std::string(kScores) + "}}");
    SignIn();
    fb().RefreshRankScore(30);
    RunFrames(2);
    m_Heard.clear();
    fb().LogOutSocialPlatform();
    EXPECT_THAT(m_Heard, ElementsAre("OnFBLogoutEvent"));
    EXPECT_THAT(fb().allUserInfoList(), IsEmpty());
    EXPECT_THAT(fb().allGamerUserInfoList(), IsEmpty());
    EXPECT_EQ(fb().selfUserInfo(), nullptr);
    // Signed out, no refresh is due although the ranking is empty.
    EXPECT_FALSE(fb().isRankDataNeedRefresh());
    SignIn();
    // The time of the last refresh is forgotten too; otherwise the new login would have to wait it
    // out.
    EXPECT_TRUE(fb().isRankDataNeedRefresh());
    EXPECT_TRUE(fb().isFriendsDataNeedRefresh());
}

TEST_F(FacebookTest, AScoreIsPostedOnlyIfItBeatsThePlayersOwn) {
    // The player is user b, whose own score in the ranking is 9.
    Start(R"({"user": "b", "graph": {"/app/scores": )" + std::string(kScores) + "}}");
    fb().PromptForPublishLogin();
    RunFrames(3);
    fb().RefreshRankScore(30);
    RunFrames(2);
    m_Heard.clear();
    m_Journal.Skip();

    // 5 does not beat 9, so nothing is sent and no event comes.
    fb().PostScore(5);
    RunFrames(2);
    EXPECT_THAT(m_Heard, IsEmpty());
    fb().PostScore(30);
    // Checked before a frame runs: the new score enters the local ranking without waiting for the
    // reply.
    EXPECT_THAT(Ranking(), ElementsAre("1 Bo 30", "2 Dee 8", "3 Ada 5"));
    RunFrames(2);
    EXPECT_THAT(m_Heard, ElementsAre("OnFBPostScoreEvent[True]"));
    const std::vector<Platform::Json> posts = m_Journal.Lines();
    // The journal was skipped before the first PostScore, so this single line also proves that the
    // 5 was not sent.
    ASSERT_EQ(posts.size(), 1U);
    EXPECT_EQ(posts[0]["args"]["method"], "POST");
    EXPECT_EQ(posts[0]["args"]["formData"]["score"], "30");

    Platform::StandIns::ApplyScript(R"({"facebook": {"calls": {"API": {"outcome": "fail"}}}})");
    // It has to beat the 30 stored by the last post, or no request would go out to fail.
    fb().PostScore(31);
    RunFrames(2);
    EXPECT_THAT(m_Heard, ElementsAre("OnFBPostScoreEvent[True]", "OnFBPostScoreEvent[False]"));
    EXPECT_TRUE(m_Log.Has("The Post Score ErrorThe request failed."));
}

TEST_F(FacebookTest, TheProfilePhotoIsDecodedFromTheReply) {
    const std::filesystem::path picture = dataFolder() / "me.png";
    Platform::ReplaceFile(picture, Texture(3, 2).EncodeToPNG());
    // The script starts the player off signed in, so no login is needed and the photo event is the
    // first one heard.
    Start(R"({"signedIn": true, "graph": {"/me/picture": {"file": ")" + picture.string() + R"("}}})");
    EXPECT_TRUE(fb().isLoggedIn());
    fb().RetrieveProfilePhoto();
    RunFrames(2);
    ASSERT_EQ(m_Heard.size(), 1U);
    EXPECT_THAT(m_Heard[0], testing::StartsWith("OnFBRetrievePhoto[True, "));

    // A reply without a picture is reported as False with no second argument.
    Platform::StandIns::ApplyScript(R"({"facebook": {"graph": {"/me/picture": "{}"}}})");
    fb().RetrieveProfilePhoto();
    RunFrames(2);
    EXPECT_EQ(m_Heard.back(), "OnFBRetrievePhoto[False]");
    EXPECT_TRUE(m_Log.Has("Retrieve Profile Photo Null"));

    // A picture that cannot be read is a failed reply, not one that never comes.
    const std::filesystem::path folder = dataFolder() / "folder.png";
    // The path exists but is a folder, so opening it as a picture fails.
    std::filesystem::create_directory(folder);
    Platform::StandIns::ApplyScript(R"({"facebook": {"graph": {"/me/picture": {"file": ")" + folder.string() +
                                    R"("}}}})");
    fb().RetrieveProfilePhoto();
    RunFrames(2);
    EXPECT_EQ(m_Heard.size(), 3U);
    EXPECT_EQ(m_Heard.back(), "OnFBRetrievePhoto[False]");
}

TEST_F(FacebookTest, DialogsReportWhetherTheyEndedWithoutAnError) {
    std::vector<bool> answers;
    const FacebookSocialAdapter::DialogCallback note = [&](bool ok) { answers.push_back(ok); };
    // Before Start the dialog is refused at once: the callback gets false and no service call is
    // made.
    fb().ShareLink("https://example.test", "Title", "Text", "https://example.test/p.png", note);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(m_Journal.Calls(), IsEmpty());

    Start(R"({"calls": {"FeedShare": {"outcome": "fail"}}})");
    m_Journal.Skip();
    fb().ShareLink("https://example.test", "Title", "Text", "https://example.test/p.png", note);
    fb().FeedShare("", "https://example.test", "Name", "Caption", "Text", "https://example.test/p.png", "", note);
    fb().RequestFriends("Come dig", note);
    RunFrames(2);
    // The first false is from the call before Start. Of the three dialogs only FeedShare is
    // scripted to fail, and its neighbours still succeed.
    EXPECT_THAT(answers, ElementsAre(false, true, false, true));
    EXPECT_TRUE(m_Log.Has("FeedShare Context 2 FB Error:The dialog failed."));
    EXPECT_THAT(m_Journal.Calls(), ElementsAre("facebook.ShareLink", "facebook.FeedShare", "facebook.AppRequest"));
    // The caller names no number of recipients, and the adapter sends -1.
    EXPECT_EQ(m_Journal.Lines()[2]["args"]["maxRecipients"], -1);
}

}  // namespace
}  // namespace Testing
