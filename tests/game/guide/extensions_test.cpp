/*
 * Runs the game's own guide commands, triggers and panels on the guide fixture's widgets. Play
 * takes rows of steps; commands and triggers are made from their text, and starts, finishes and
 * traced events land in m_Trace, whose order the tests compare. Names such as #0 stand for the
 * fixture's nodes: #0 is Left, #1 Right, #4 Off and #5 List. The last test covers the files in
 * which authors' guide records are kept.
 */
#include <filesystem>

#include "framework/core/config/app_config.h"
#include "framework/core/files/file_path.h"
#include "framework/i18n/td_language.h"
#include "game/guide/commands/event_commands.h"
#include "game/guide/commands/node_commands.h"
#include "game/guide/guide_info_helper.h"
#include "game/guide/guide_module.h"
#include "game/guide/triggers.h"
#include "game/ui_id.h"
#include "platform/base/values/json_fields.h"
#include "platform/engine/canvas/controls/scroll_view.h"
#include "platform/engine/canvas/text/label.h"
#include "tests/support/fixtures/guide_test.h"
#include "tests/support/fixtures/table_files.h"

namespace Testing {
namespace {

using namespace Meridel::Game;
using testing::ElementsAre;

// Writes a drag as text, "(" for the beginning, "-" for a move and ")" for the end, so that one
// comparison covers both number and order of the calls.
struct DragLog final : Behaviour, BeginDragHandler, DragHandler, EndDragHandler {
    void OnBeginDrag(const PointerEvent&) override { heard += '('; }
    void OnDrag(const PointerEvent&) override { heard += '-'; }
    void OnEndDrag(const PointerEvent&) override { heard += ')'; }

    std::string heard;
};

class GameGuideTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        for (const UIID panel : {UIID::GuideWordsPanel, UIID::MyGuideWordsPanel, UIID::SimpleGuideHandPanel,
                                 UIID::MyGuideUpgradeButtonPanel}) {
            UIDataTable::AddPanelData(panel, nullptr, EnumName(panel));
        }
        TDLanguageTable::Parse(TextTable("Hi\tHello\nBye\tGoodbye\n"));
        // The flag and the language table are in place before StartGuide, so the guide module
        // starts with the guide active and with texts to show.
        FromJsonText(R"({"m_IsGuideActive": true})", AppConfig::S());
        GuideModule().StartGuide();

        // The game has these but does not offer them to its tables.
        GuideMgr::S().RegisterGuideCommand<ShowGuideLineCommand>("ShowGuideLineCommand");
        GuideMgr::S().RegisterGuideCommand<ScrollMoveCommand>("ScrollMoveCommand");
        GuideMgr::S().RegisterGuideCommand<UpgradeWeaponCommand>("UpgradeWeaponCommand");
        GuideMgr::S().RegisterGuideTrigger<TaskStartTrigger>("TaskStartTrigger");
        // Checks that the names registered by hand above do not clash with those the game
        // registers itself.
        EXPECT_FALSE(m_Log.Has("Already Add Creator"));
    }

    void Trace(EventID event) {
        // Event arguments go into the same list as the fixture's "Start_1" and "Finish_1", which
        // lets a test check the order of events and steps together.
        EventSystem::S().Register(event, [this](int, const Args& args) { m_Trace.push_back(args.ToText()); });
    }

    static Vector2 PlaceOf(std::string_view path, UIID panel) { return Widget(path, panel).localPosition(); }
    static std::string WordsOf(UIID panel) { return Widget("Tip/Text", panel).Get<Label>()->text(); }
};

// Matches a point less than one unit from (x, y), which leaves room for rounding in the layout.
MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(arg, Vector2(x, y)) < 1;
}

TEST_F(GameGuideTest, AWaitRunsOnRealTimeAndAToastEndsItsStepAtOnce) {
    // With game time stopped, a wait that ran on scaled time would never end. At 1.9 seconds step
    // 1 is still waiting; at 2.1 both steps are done, as the toast does not hold up its step.
    Time::setTimeScale(0);
    Play({{1, "WaitCommand:2"}, {2, "FloatWordsCommand:Hi", "EmptyTrigger", 1}});
    RunSeconds(1.9);
    EXPECT_THAT(m_Trace, ElementsAre("Start_1"));
    RunSeconds(0.2);
    EXPECT_TRUE(IsDone() && IsOpen(EngineUI::FloatMessagePanel));
}

TEST_F(GameGuideTest, InterruptedCommandsNeverEndTheirStep) {
    Trace(EventID::ShowGuideLine);
    // The four commands run side by side, and one that finishes is enough to end the step. Hiding
    // Left takes away the trigger's condition, so the step is interrupted and each command must
    // let go of its events and its timer.
    Play({{1, "WaitCommand:1;ShowGuideLineCommand:ore;ScreenTouchCommand;GuideBoosterCommand:1",
           "UINodeVisibleTrigger:#0"}});
    Widget("Left").SetActive(false);
    ReSort();
    // These would have finished the step while it was running. Now they must have no effect, or
    // Finish_1 would appear between the two starts.
    Send(EventID::AddWord, {"ore"});
    Send(EventID::OnLevelEnd);
    Tap(Vector2(10, 10));
    RunSeconds(0.7);

    // The first run's timer would be due during the second.
    Widget("Left").SetActive(true);
    ReSort();
    // By now 1.4 seconds have passed since the first start but only 0.7 since the second, so a
    // finish here could come only from the old timer.
    RunSeconds(0.7);
    // A wrong word and an event without arguments must both be ignored; "ore" then ends the step
    // before its wait is over and the line is taken down with [False].
    Send(EventID::AddWord, {"coal"});
    Send(EventID::AddWord);
    EXPECT_FALSE(IsDone());
    Send(EventID::AddWord, {"ore"});
    EXPECT_THAT(m_Trace, ElementsAre("Start_1", "[True, ore]", "Start_1", "[True, ore]", "[False]", "Finish_1"));
}

TEST_F(GameGuideTest, BadParametersAreLoggedAndLeaveTheEntryIdle) {
    for (const char* text :
         {"EnterSceneTrigger:Moon", "EnterSceneTrigger", "UICloseTrigger:", "TaskStartTrigger:1.5"}) {
        EXPECT_FALSE(MakeTrigger(text)->isReady()) << text;
    }
    Play({{1,
           "WaitCommand;WaitCommand:x;FloatWordsCommand:;MyGuideWordsCommand:true;CharaWordsCommand;"
           "HighlightUIsCommand:#0,Right;GuideBoosterCommand:#0;MyButtonHackCommand:Left;FinishStepCommand"}});
    RunSeconds(0.5);
    // Four triggers and nine commands make 13 messages. An entry with bad parameters stays idle:
    // it neither finishes the step nor opens a panel.
    EXPECT_EQ(m_Log.Count(" Init With Invalid Param. "), 13);
    EXPECT_FALSE(IsDone());
    EXPECT_EQ(ui().GetPanelCount(), 1);

    Open(UIID::MyGuideWordsPanel, {"true"});
    Open(UIID::GuideWordsPanel, {"true", "Hi", "no finder"});
    Open(UIID::SimpleGuideHandPanel, {true, "no point", 3});
    // A panel's complaint begins with its first argument. The boolean prints as "True" and the
    // text stays "true", so both spellings are counted to reach three.
    EXPECT_EQ(m_Log.Count("Panel Init With Invalid Param. [Tr") + m_Log.Count("Panel Init With Invalid Param. [tr"), 3);
    EXPECT_THAT(m_Log.errors(), testing::IsEmpty());
}

TEST_F(GameGuideTest, TheRelaysPassOnAReleaseOrADrag) {
    const DragLog& drags = Widget("Origin").Add<DragLog>();
    Play({{1, "MyButtonClickHackCommand:#0"}, {2, "ButtonDragCommand:#2", "EmptyTrigger", 1}});
    RunFrames();
    Drag(ScreenPointOf(Widget("Right")), ScreenPointOf(Widget("Left")));
    Tap(Widget("Right"));
    EXPECT_THAT(m_Trace, ElementsAre("Start_1", "Finish_1", "Start_2", "Left"));
    // One beginning, two moves and one end: the gesture reached Origin whole and just once.
    EXPECT_EQ(drags.heard, "(--)");
}

TEST_F(GameGuideTest, SeveralNodesAreRaisedAndPutBack) {
    // Right already has a canvas of its own and Left has none. Afterwards Left's helpers must be
    // gone, while Right must keep its canvas and get its order of 5 back.
    Widget("Right").Get<Canvas>()->setSortingOrder(5);
    Play({{1, "HighlightUIsCommand:#0,#1;ScreenTouchCommand"}, {2, "HighlightUIsCommand:#3", "EmptyTrigger", 1}});
    RunFrames(2);
    const int mask = Widget(".", EngineUI::HighlightMaskPanel).Get<Canvas>()->sortingOrder();
    // The raised nodes are drawn one above the mask, which dims the rest of the screen.
    for (const char* name : {"Left", "Right"}) EXPECT_EQ(Widget(name).Get<Canvas>()->sortingOrder(), mask + 1);

    Tap(Vector2(10, 10));
    EXPECT_FALSE(Widget("Left").Get<Canvas>() || Widget("Left").Get<GraphicRaycaster>());
    EXPECT_EQ(Widget("Right").Get<Canvas>()->sortingOrder(), 5);
    EXPECT_FALSE(IsOpen(EngineUI::HighlightMaskPanel));
}

TEST_F(GameGuideTest, AStepScrollsAListAndWaitsForItsNodeToShow) {
    Play({{1, "ScrollMoveCommand:#5,0.25;FinishStepCommand:#4"}});
    RunSeconds(0.6);
    EXPECT_NEAR(Widget("List").Get<ScrollView>()->verticalNormalizedPosition(), 0.25, 1e-3);
    // The end of the scrolling does not finish the step; FinishStepCommand does, once its node Off
    // becomes visible.
    EXPECT_FALSE(IsDone());
    Widget("Off").SetActive(true);
    RunFrames();
    EXPECT_TRUE(IsDone());
}

TEST_F(GameGuideTest, WordsStandOnTheirNodeAndOutliveTheFadeOfTheStepBefore) {
    Play({{1, "CharaWordsCommand:true,Hi,#0,10|200,#0,#1;WaitCommand:1"},
          {2, "CharaWordsCommand:true,Bye;WaitCommand:1", "EmptyTrigger", 1}});
    RunSeconds(0.5);
    EXPECT_EQ(WordsOf(UIID::GuideWordsPanel), "Hello");
    // The offset 10|200 is added to the node's place: the result fits Left at (-400, -300).
    EXPECT_THAT(PlaceOf("Tip", UIID::GuideWordsPanel), IsAt(-390, -100));
    // The hand travels between Left and Right and is near the middle at this moment, hence the
    // wide tolerance.
    EXPECT_NEAR(PlaceOf("Hand", UIID::GuideWordsPanel).x, 0, 30);

    RunSeconds(1.2);
    // Step 2 began at 1 second while the words of step 1 were on their way out. That fade must not
    // close the panel that step 2 now uses. Step 2 names no nodes, so the hand left over from step
    // 1 has to be hidden.
    EXPECT_EQ(WordsOf(UIID::GuideWordsPanel), "Goodbye");
    EXPECT_FALSE(Widget("Hand", UIID::GuideWordsPanel).activeSelf());
    RunSeconds(1);
    EXPECT_FALSE(IsOpen(UIID::GuideWordsPanel));
}

TEST_F(GameGuideTest, ATipFollowsItsNodeWithinReachOfTheMiddle) {
    // The toast ends step 1 at once, before its tip is up, and the tip must not turn up later on
    // behalf of a step that is over.
    Play({{1, "MyGuideWordsCommand:true,Hi;FloatWordsCommand:Hi"},
          {2, "MyGuideWordsCommand:true,Hi,null,null,Left;WaitCommand:1", "EmptyTrigger", 1},
          {3, "MyGuideWordsCommand:true,Bye,#1,0|100,Top", "EmptyTrigger", 2}});
    RunSeconds(0.9);
    EXPECT_FALSE(IsOpen(UIID::MyGuideWordsPanel));
    ASSERT_TRUE(RunUntil([] { return IsOpen(UIID::MyGuideWordsPanel); }));
    // The first tip to be seen already belongs to step 3.
    EXPECT_EQ(WordsOf(UIID::MyGuideWordsPanel), "Goodbye");
    // Right stands at about x = 400, but the tip is held at 200 so that it stays near the middle;
    // its height is the node's -300 plus the offset of 100. With Right at (-50, 0) the limit plays
    // no part and the tip stands at (-50, 100).
    EXPECT_THAT(PlaceOf("Tip", UIID::MyGuideWordsPanel), IsAt(200, -200));
    Widget("Right").setLocalPosition({-50, 0, 0});
    RunFrames();
    EXPECT_THAT(PlaceOf("Tip", UIID::MyGuideWordsPanel), IsAt(-50, 100));
}

TEST_F(GameGuideTest, TheBoosterStepPointsIntoTheSceneUntilTheLevelIsCleared) {
    Node& eye = Node::Create("Camera");
    // The suggested booster is a point in the scene, and it takes the main camera to turn it into
    // a place on the panel.
    eye.setTag("MainCamera");
    eye.Add<Camera>();
    // Stands in for the level: it answers the request with a point straight ahead of the camera.
    // That is the middle of the screen, so the hand ends up at the bare offset (20, 5).
    EventSystem::S().Register(EventID::DoGuideBooster, [] { Send(EventID::OnSuggestedBooster, {Vector3(0, 0, 10)}); });
    Trace(EventID::OnGuideGetButtonPos);
    Play({{1, "GuideBoosterCommand:true,20|5;UpgradeWeaponCommand:1,7"}});
    RunFrames();
    EXPECT_THAT(PlaceOf("Hand", UIID::SimpleGuideHandPanel), IsAt(20, 5));
    // Here a node is passed, and it takes precedence over the two zero points. The x offset of 1
    // moves the hand from -400 to -300, as one scene unit is 100 units of the panel.
    Open(UIID::SimpleGuideHandPanel, {false, Vector3(0), Vector3(0), &Widget("Left"), Vector3(1, 0, 0)});
    EXPECT_THAT(PlaceOf("Hand", UIID::SimpleGuideHandPanel), IsAt(-300, -300));

    // The event without an argument is ignored; the step ends when one comes with it.
    Send(EventID::OnClearSuccess);
    EXPECT_FALSE(IsDone());
    Send(EventID::OnClearSuccess, {1});
    EXPECT_THAT(m_Trace, ElementsAre("Start_1", "[True, 7]", "Finish_1"));
    EXPECT_EQ(ui().GetPanelCount(), 1);
}

TEST_F(GameGuideTest, EachTriggerAnswersItsEvent) {
    // The number of reports is counted from Start on, so one made by Start itself is included.
    // isReady is the state after both events, and staysReady the state after a stop and a new
    // start, which shows whether a trigger remembers what it has seen.
    const struct {
        const char* text;
        EventID event;
        int reports;
        bool isReady;
        bool staysReady;
    } cases[] = {
        {"BoosterTrigger", EventID::OnFindBooster, 2, true, true},
        {"LevelBeginTrigger", EventID::OnLevelBegin, 2, true, true},
        {"GuidePropertyCompleteTrigger", EventID::OnGuidePropertyComplete, 1, true, false},
        {"UICloseTrigger:Shop", EventID::OnPanelClose, 3, true, true},
        {"UICloseTrigger:Map", EventID::OnPanelClose, 3, false, false},
        {"ExpMaxTrigger", EventID::UpdateExpGuide, 3, false, false},
        {"TaskCompleteTrigger", EventID::TaskStateChanged, 3, false, false},
        {"TaskStartTrigger:4", EventID::OnTaskAdd, 2, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        int reports = 0;
        const auto trigger = MakeTrigger(each.text);
        trigger->Start([&](bool, ITrigger&) { ++reports; });
        EXPECT_FALSE(trigger->isReady());
        // The first event carries a name and the second carries nothing, so triggers that need an
        // argument also meet an event without one.
        Send(each.event, {"Shop"});
        Send(each.event);
        EXPECT_EQ(trigger->isReady(), each.isReady);
        trigger->Stop();
        // Sent after Stop, so an additional report would mean that the trigger is still listening.
        Send(each.event);
        EXPECT_EQ(reports, each.reports);
        trigger->Start({});
        EXPECT_EQ(trigger->isReady(), each.staysReady);
    }
}

TEST_F(GameGuideTest, AnAuthorsRecordsArePublishedAndExportedAnew) {
    using namespace GuideInfoHelper;
    ASSERT_TRUE(SaveGuideInfo("kept", {"1|2", "3|4"}) && SaveGuideInfo("dropped", {}));
    EXPECT_TRUE(GetGuideInfo("dropped"));
    // Only the author's copy is deleted. The export has to rebuild the published records from what
    // is left, or the dropped one would live on there.
    ASSERT_TRUE(std::filesystem::remove(GetEditorSavePath("dropped")));
    ASSERT_TRUE(ExportAllGuideInfos());
    EXPECT_FALSE(GetGuideInfo("dropped"));
    const auto kept = GetGuideInfo("kept");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Position2, "3|4");

    // With nothing left to copy, the published folder is there, and empty.
    ASSERT_TRUE(std::filesystem::remove(GetEditorSavePath("kept")));
    ASSERT_TRUE(ExportAllGuideInfos());
    const std::filesystem::path published = FilePath::persistentDataPath4Res() + "GuideInfo";
    EXPECT_TRUE(std::filesystem::is_directory(published) && std::filesystem::is_empty(published));
}

}  // namespace
}  // namespace Testing
