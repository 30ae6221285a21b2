#include <fstream>
#include <thread>

#include "framework/sdk/ads_link.h"
#include "framework/sdk/permission_extensions.h"
#include "platform/base/files/files.h"
#include "platform/base/text/text.h"
#include "platform/base/time/clock.h"
#include "tests/framework/sdk/services_test.h"
#include "tests/support/fixtures/game_test.h"

namespace Testing {
namespace {

using namespace Torvik;
using namespace testing;

// Compared for exact equality, so order and repeats matter. The attribution service, appsflyer, is
// left out because ordinary game events must not reach it.
const Texts kEverydayServices = {"thinkingdata", "facebook", "talkingdata", "rangers"};
/// Not one vendor answers, whatever it is asked.
constexpr std::string_view kNoVendorAnswers =
    R"({"firebase": {"outcome": "never"}, "appsflyer": {"outcome": "never"}, "facebook": {"outcome": "never"},
        "max": {"outcome": "never"}, "tradplus": {"outcome": "never"}})";

/// Those of `calls` that are among `wanted`, in their own order.
Texts Among(Texts calls, const Texts& wanted) {
    // Repeated calls stay in, so comparing the result with an expected list also fails when a call
    // was made twice.
    std::erase_if(calls, [&](const std::string& call) { return std::ranges::count(wanted, call) == 0; });
    return calls;
}

using SdkStart = ServicesTest;

TEST_F(SdkStart, AnswersFromOtherThreadsAreHandledOnceAndOnTheMainThread) {
    // The thread's id is taken here, in the test body, which also runs the frames. A handler
    // called from another thread then fails the expectation under its own name.
    const auto note = [this, main = std::this_thread::get_id()](const char* what) {
        EXPECT_EQ(std::this_thread::get_id(), main) << what;
        m_Heard.emplace_back(what);
    };
    // The text tells whether analytics were ready when the ads started, so a wrong order shows up
    // in the list below.
    AdsLink::S().init = [&] { note(hub().isAdapterInited() ? "ads" : "ads before analytics"); };
    AdsLink::S().setGroupWaitTick = [&](int) { note("tick"); };
    EventSystem::S().Register(SDKEventID::OnPemissionCallBack, [&] { note("permission"); });

    StartServices();
    // The exact list also rules out second deliveries: one start of the ads, one permission event,
    // then two ticks within the two seconds that StartServices runs.
    EXPECT_THAT(m_Heard, ElementsAre("ads", "permission", "tick", "tick"));
}

TEST_F(SdkStart, AServiceThatThrowsDoesNotHoldUpThePermissionEvent) {
    // The exception has to end up as a logged error, while the permission event still goes out
    // exactly once.
    AdsLink::S().init = [] { throw std::runtime_error("no ads today"); };
    Listen(SDKEventID::OnPemissionCallBack);
    StartServices();
    EXPECT_THAT(m_Heard, SizeIs(1));
    EXPECT_THAT(m_Log.errors(), ElementsAre("no ads today"));
}

TEST_F(SdkStart, QuitsWhileAnswersAreUnderWay) {
    // The frames run before quitting go from 0 to 7, so the quit meets the start at a different
    // stage each round.
    for (int frames = 0; frames < 8; ++frames) {
        StandIns::ApplyScript(R"({"firebase": {"delay": 0, "messagesFrom": ["a"]}, "appsflyer": {"delay": 0}})");
        SDKMgr::S().Init();
        RunFrames(frames);
        // Unlike RunFrames, this does not wait for the service thread.
        Clock::Advance(0.02);
        engine().Frame();
        Restart();
    }
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

TEST_F(SdkStart, AGrantedPermissionIsNotAskedForAgain) {
    StartServices(R"({"host": {"permissions": {"android.permission.READ_PHONE_STATE": "denied"}}})");
    CustomExtensions::RequestSensitivePermissions();
    const std::vector<Json> requests = RecordedCalls("host", "RequestPermissions");
    // An assertion, because the next lines index both requests. The start asks for three
    // permissions and the script denies one, so the second request names that one alone.
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_EQ(requests[0]["permissions"].size(), 3);
    EXPECT_EQ(requests[1]["permissions"], Json::array({"android.permission.READ_PHONE_STATE"}));
}

class GameWithServices : public GameTest {
protected:
    /// Starts again with that wall clock and script, and plays until the cold-start events are out.
    void PlayAt(DateTime time, std::string_view script) {
        // Skipped before the quit, so whatever quitting writes already belongs to the new reading.
        m_Journal.Skip();
        QuitEngine();
        // Set while no engine runs, so the new one sees this date from its first frame.
        Clock::SetWallClock(time);
        StartEngine();
        StandIns::ApplyScript(script);
        BootToMine();
        RunSeconds(15);
    }

    JournalReader m_Journal;
};

TEST_F(GameWithServices, StartsEveryServiceInOrderAndLeaksNoKey) {
    // One string stands in for five keys, so a single search of the log and the journal covers
    // them together. It must be set before the boot that starts the services.
    auto& section = SDKConfig::S().dataAnalysisConfig;
    section.thinkingDataConfig.appId = section.appsflyerConfig.appKey = section.talkingDataConfig.appId =
        section.rangersConfig.appId = section.embedsdkConfig.afAppKey = "hush-hush";
    section.appsflyerConfig.isDebugMode = true;
    BootToMine();

    const Texts order = {"firebase.CheckAndFixDependenciesAsync",
                         "host.RequestPermissions",
                         "thinkingdata.Start",
                         "appsflyer.initSDK",
                         "appsflyer.startSDK",
                         "facebook.Init",
                         "talkingdata.SessionStarted",
                         "rangers.init",
                         "embed.init"};
    EXPECT_EQ(Among(m_Journal.Calls(), order), order);
    // The hub turns the Firebase adapter down with one message, which is not an error: the next
    // line still finds none.
    EXPECT_EQ(m_Log.Count("Not Support DataAnalysis:Torvik.FirebaseDataAdapter"), 1);
    EXPECT_THAT(m_Log.errors(), IsEmpty());
    EXPECT_FALSE(m_Log.Has("hush-hush"));
    // The lines are dumped as one text, so the key would be found in whichever field it appeared.
    EXPECT_THAT(Json(m_Journal.Lines()).dump(), Not(HasSubstr("hush-hush")));
}

TEST_F(GameWithServices, AnUpgradePassesTheAttributionServiceBy) {
    BootToMine({.coins = "1000000"});
    m_Journal.Skip();
    TapUpgrade(UpgradeType::AddTrain);

    EXPECT_EQ(m_Journal.Receivers("UpgradeType_AddTrain"), kEverydayServices);
    // The coins are those left after paying: from 1000000, a price of 1 to 10000 leaves 999999 to
    // 990000, which starts with 99. One element means one event.
    EXPECT_THAT(m_Journal.Parameters("thinkingdata"),
                ElementsAre(AllOf(HasSubstr("'player_coins':'99"), HasSubstr("'open_udid':'" + Host::deviceId()),
                                  HasSubstr("'label':'empty'"))));
}

TEST_F(GameWithServices, CoinsStayOutOfTheJournalUntilTheNextEvent) {
    BootToMine();
    m_Journal.Skip();
    // A hundred changes of the balance cause no call. The next event then brings a single UserSet
    // with the latest amount.
    for (int coin = 0; coin < 100; ++coin) progress().AddCoin(BigInt(1));
    EXPECT_THAT(m_Journal.Calls(), IsEmpty());

    DataAnalysisMgr::S().CustomEvent("next");
    EXPECT_THAT(Among(m_Journal.Calls(), {"thinkingdata.UserSet"}), SizeIs(1));
    EXPECT_EQ(RecordedCalls("thinkingdata", "UserSet").back()["player_coins"], progress().strCoins);
}

TEST_F(GameWithServices, CountsTheFirstRunTheNextDayAndDayForty) {
    // Noon matters, as days are counted from the install to the midnight before the current start.
    // One day later that is half a day, so day 0; 41 days later it is 40.5, so day 40.
    const DateTime install(2025, 6, 15, 12);
    const Texts retention = {"w_retention 7", "Day1 Retention 7", "day1_retention 7"};

    for (const std::string_view script : {std::string_view("{}"), kNoVendorAnswers}) {
        SCOPED_TRACE(script);
        // Makes the second script begin with a first run too, instead of finding the first
        // script's install time.
        Prefs::DeleteAll();
        PlayAt(install, script);
        EXPECT_THAT(m_Journal.Events(), IsSupersetOf({"AppStart coldLa", "Retain 0", "RetainDaily Retain_0_0"}));
        EXPECT_EQ(Prefs::GetString("key_install1027"), Prefs::GetString("game_first_install_time_9999"));
        EXPECT_THAT(Among(m_Journal.Events(), retention), IsEmpty());

        // Less than a whole day lay between the install and midnight, so this is still install day 0.
        PlayAt(install.AddDays(1), script);
        EXPECT_EQ(Among(m_Journal.Events(), retention), retention);
        EXPECT_THAT(m_Journal.Receivers("day1_retention"), Contains("appsflyer"));
        // The install day is still 0, as it was yesterday, so neither Retain nor RetainDaily is
        // sent again. The prefix covers both.
        EXPECT_THAT(m_Journal.Events(), AllOf(Contains("AppStart coldLa"), Each(Not(StartsWith("Retain")))));

        PlayAt(install.AddDays(41), script);
        EXPECT_THAT(m_Journal.Events(), IsSupersetOf({"Retain 40", "RetainDaily Retain_30_30", "Login_Count_InDay5 2",
                                                      "Login_Count_OutDay7"}));
        EXPECT_THAT(Among(m_Journal.Events(), retention), IsEmpty());
    }
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

TEST_F(GameWithServices, AnOfflineStartCatchesUpAtTheNextRetry) {
    for (const std::string_view script : {std::string_view("{}"), kNoVendorAnswers}) {
        SCOPED_TRACE(script);
        Restart();
        m_Journal.Skip();
        m_Log.Clear();
        StandIns::ApplyScript(script);
        StandIns::ApplyScript(R"({"host": {"reachable": false}})");
        BootToMine();
        // Runs until the real-time clock reads 25, however long the boot took. The host is back
        // from then on, but at 29 seconds still nothing beyond it was called: the catching up
        // waits for a timed retry, which the next 30 seconds include.
        RunSeconds(25 - Clock::realTime());
        StandIns::ApplyScript(R"({"host": {"reachable": true}})");
        RunSeconds(4);
        EXPECT_THAT(m_Journal.Calls(), Each(StartsWith("host.")));

        RunSeconds(30);
        // The permissions are requested twice, before and after Firebase, yet PermissionChecked is
        // logged once.
        const Texts order = {"host.RequestPermissions", "firebase.CheckAndFixDependenciesAsync",
                             "host.RequestPermissions", "embed.init"};
        EXPECT_EQ(Among(m_Journal.Calls(), order), order);
        EXPECT_THAT(m_Journal.Events(), Contains("AppStart coldLa"));
        EXPECT_EQ(m_Log.Count("PermissionChecked"), 1);
        EXPECT_THAT(m_Log.errors(), IsEmpty());
    }
}

TEST_F(GameWithServices, ReachesTheMineWhateverTheAnswers) {
    // Two vendor scripts times five others make ten starts. The vendor script goes on last, so it
    // has the final word on a vendor that both name.
    for (const std::string_view vendors : {std::string_view("{}"), kNoVendorAnswers}) {
        for (
            const std::string_view script : {
                R"({"host": {"permissions": {"*": "denied"}}})",
                R"({"host": {"permissions": {"*": "deniedAndDontAskAgain"}}})",
                R"({"firebase": {"outcome": "fail"}, "appsflyer": {"outcome": "fail"}, "facebook": {"outcome": "fail"}})",
                R"({"firebase": {"calls": {"FetchAsync": {"outcome": "fail"}}}})",
                R"({"firebase": {"delay": 0.6}, "appsflyer": {"delay": 0, "conversionData": {"af_status": "Non-organic"}}})",
            }) {
            SCOPED_TRACE(std::string(vendors) + " under " + std::string(script));
            Restart();
            m_Log.Clear();
            StandIns::ApplyScript(script);
            StandIns::ApplyScript(vendors);
            EXPECT_NO_THROW(BootToMine());
            EXPECT_EQ(m_Log.Count("Success Register DataAnalysisAdapter:"), 6);
        }
    }
}

/// The game's package, in which the configuration goes by another name.
class GameWithoutSDKConfig : public GameWithServices {
    void Configure(EngineSetup& setup) override {
        // Both names are ten characters long, so nothing in the package moves and its stored
        // offsets still hold. The stream is a temporary, closed at the end of the statement, so
        // the copy is complete before it is opened.
        setup.package = m_Folder.path() / "oreloop.obb";
        std::ofstream(setup.package, std::ios::binary)
            << Text::Replace(*ReadFile(GamePackage()), "/SDKConfig", "/SDKAbsent");
    }

    TempFolder m_Folder;
};

TEST_F(GameWithoutSDKConfig, StartsWithTheServicesOff) {
    BootToMine({.coins = "1000000"});
    TapUpgrade(UpgradeType::AddTrain);
    EXPECT_EQ(progress().trainCount(), 2);
    EXPECT_TRUE(m_Log.Has("Not Find SDK Config, Will Use Default App Config."));
    // The journal was not skipped, so this covers the boot as well as the upgrade: no vendor was
    // called at all.
    EXPECT_THAT(m_Journal.Calls(), Each(StartsWith("host.")));
}

}  // namespace
}  // namespace Testing
