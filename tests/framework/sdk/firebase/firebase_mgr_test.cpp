/*
 * Checks what the Firebase manager hands to the ads from the remote config, and which analytics
 * events it sends and when. HandOvers() puts recording callbacks into AdsLink and starts the
 * services, so its result is the sequence of hand-overs in the order they came. Events are read
 * from the journal instead. Fetched values and the mark of a sent segment event outlast Restart(),
 * so most tests start the services more than once and compare the runs.
 */
#include "framework/sdk/firebase/firebase_mgr.h"

#include "framework/sdk/ads_link.h"
#include "tests/framework/sdk/services_test.h"

namespace Testing {
namespace {

using namespace Torvik;
using namespace testing;

class FirebaseServices : public ServicesTest {
protected:
    /// Starts the services and gives what the ads were handed.
    Texts HandOvers(std::string_view script) {
        // A test may call this again after a restart, and the result must hold the latest start
        // alone.
        m_Heard.clear();
        AdsLink& ads = AdsLink::S();
        // The callbacks have to be in place before StartServices(), as the hand-overs happen
        // during the start.
        ads.initRemoteInterCd = [this](std::string_view config) { m_Heard.emplace_back(config); };
        ads.setGroupWaitTick = [this](int tick) { m_Heard.push_back(std::to_string(tick)); };
        // Both share one recorder, so their entries can be told apart by position and content but
        // not by name.
        ads.initTaichi25 = ads.initGg = [this](const Platform::Args& values) { m_Heard.push_back(values.ToText()); };
        // The event's name goes into the same list, which shows whether it comes after the
        // hand-overs.
        Listen(SDKEventID::OnFirebaseRemoteFinish);
        StartServices(script);
        return m_Heard;
    }

    [[nodiscard]] Texts segmentReceivers() const { return m_Journal.Receivers("w_user_segment"); }
};

// What a start hands over with nothing fetched before: the config and the tick, the two id lists,
// then config and tick once more, and the event last. A change to the tick therefore shows in two
// places.
const Texts kDefaults = {"-1|22|-1|-1",
                         "2",
                         "[id=32, id=46, id=65, id=96, id=162]",
                         "[id=14, id=16, id=18, id=1, id=5, id=6]",
                         "-1|22|-1|-1",
                         "2",
                         "OnFirebaseRemoteFinish"};

// The first start fetches "7" and "id=9" but still hands over the defaults. The second start's
// fetch fails, and it hands over those values from the first, so they were kept across the
// restart.
TEST_F(FirebaseServices, FetchedValuesTakeEffectAtTheNextStart) {
    EXPECT_EQ(
        HandOvers(
            R"({"firebase": {"remote": {"Max_TP_test": "7", "Taichi25_Top10Percent": "id=9", "Ecpm_bonus": "b"}}})"),
        kDefaults);

    Restart();
    // Still false although "b" was fetched in the run before; it turns true once the services have
    // started.
    EXPECT_FALSE(FirebaseMgr::S().GetABTest());
    EXPECT_THAT(HandOvers(R"({"firebase": {"calls": {"FetchAsync": {"outcome": "fail"}}}})"),
                ElementsAre(_, "7", "[id=32, id=46, id=65, id=96, id=9]", _, _, "7", "OnFirebaseRemoteFinish"));
    EXPECT_TRUE(FirebaseMgr::S().GetABTest());
    EXPECT_THAT(m_Log.errors(), ElementsAre("Firebase.RemoteConfig.LastFetchStatus.Failure"));
}

// "2.5" is not a whole number. The tick is handed over twice per start, so two errors are logged
// and both "2" entries drop out; the default does not step in.
TEST_F(FirebaseServices, ATickThatIsNoNumberIsLoggedAndNotHandedOn) {
    StartServices(R"({"firebase": {"remote": {"Max_TP_test": "2.5"}}})");
    Restart();
    Texts expected = kDefaults;
    std::erase(expected, "2");
    EXPECT_EQ(HandOvers("{}"), expected);
    EXPECT_THAT(m_Log.errors(), AllOf(SizeIs(2), Each(HasSubstr("Max_TP_test"))));
}

// Without the dependencies there is no hand-over, not even the finishing event. Of the three
// analytics calls below, just the revenue one reaches the journal.
TEST_F(FirebaseServices, WithoutItsDependenciesOnlyRevenueIsSent) {
    EXPECT_THAT(HandOvers(R"({"firebase": {"outcome": "fail"}})"), IsEmpty());
    EXPECT_TRUE(m_Log.Has("Could not resolve all Firebase dependencies: UnavailableOther"));

    FirebaseMgr::S().CustomEventWithStruct("w_ad_imp", {{"a", "b"}});
    FirebaseMgr::S().CustomEventWithTaichi30(1);
    // 0.5 has an exact binary form, so the float appears in the journal as 0.5 without rounding
    // digits.
    FirebaseMgr::S().CustomEventWithTaichi30Revenue(0.5F, "net", "banner");
    EXPECT_THAT(m_Journal.Parameters("firebase"),
                ElementsAre("{'value':0.5,'currency':'USD','adNetwork':'net','adFormat':'banner'}"));
}

// Each round delays one of the two answers, so the event must wait for whichever comes last.
TEST_F(FirebaseServices, TheSegmentEventWaitsForTheFetchAndTheAttributionAndIsSentOnce) {
    for (const char* lateOne :
         {R"({"appsflyer": {"delay": 5}})", R"({"firebase": {"calls": {"FetchAsync": {"delay": 5}}}})"}) {
        SCOPED_TRACE(lateOne);
        // Forgets that the event was sent, so that the second round can send it again.
        Prefs::DeleteAll();
        Restart();
        // Leaves the round before out of the journal, whose lines would otherwise be counted
        // again.
        m_Journal.Skip();
        // Adds to the script; the delay from lateOne joins it at the start.
        StandIns::ApplyScript(R"({"appsflyer": {"conversionData": {"af_status": "Non-organic"}}})");
        StartServices(lateOne);
        EXPECT_THAT(segmentReceivers(), IsEmpty());
        RunSeconds(4);
        EXPECT_THAT(segmentReceivers(), ElementsAre("thinkingdata", "facebook", "talkingdata", "rangers", "firebase"));
        // No Ecpm_bonus is scripted in this test, and the type goes out as 'a'.
        EXPECT_THAT(m_Journal.Parameters("firebase"), Contains("{'description':'Ecpm_bonus_events','type':'a'}"));
        EXPECT_THAT(m_Journal.Calls(), Contains("host.AfInitSuccess"));
    }

    // This time the prefs are kept, so the event counts as sent and stays away.
    Restart();
    m_Journal.Skip();
    StartServices(R"({"appsflyer": {"conversionData": {"af_status": "Non-organic"}}})");
    EXPECT_THAT(segmentReceivers(), IsEmpty());
}

TEST_F(FirebaseServices, NoSegmentEventForAnOrganicInstallOrAfterAFailedFetch) {
    // Spaces and capitals do not matter: " Organic " still counts as an organic install.
    StartServices(R"({"appsflyer": {"conversionData": {"af_status": " Organic "}}})");
    // Makes the second case independent of anything the first one stored.
    Prefs::DeleteAll();
    Restart();
    StartServices(R"({"appsflyer": {"conversionData": {"af_status": "Non-organic"}},
                      "firebase": {"calls": {"FetchAsync": {"outcome": "fail"}}}})");
    // The attribution arrived in both runs, so the missing event is not down to a missing answer.
    EXPECT_THAT(m_Journal.Calls(), Contains("host.AfInitSuccess").Times(2));
    EXPECT_THAT(segmentReceivers(), IsEmpty());
}

TEST_F(FirebaseServices, LogsMessagesButNotTheToken) {
    StartServices(R"({"firebase": {"messagesFrom": ["news"]}})");
    // Whole lines are compared, so a registration line with the token appended would not match.
    EXPECT_THAT(m_Log.lines(),
                IsSupersetOf({"Received a registration token.", "tolv Received a new message from: news"}));
}

}  // namespace
}  // namespace Testing
