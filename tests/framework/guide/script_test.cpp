/*
 * Tests how the texts in the guide tables become commands, triggers and parameters, and what
 * happens when a text is wrong. Entries are split at semicolons, a name is looked up among the
 * registered creators, and references such as #1 are replaced by values built from the common
 * parameters. The test's own classes note what they receive or how often they are called. Errors
 * are meant to end up in the log and leave the entry idle, so most failing cases check both the
 * message and the lack of effect.
 */
#include "framework/guide/script/guide_names.h"
#include "framework/guide/triggers/ui_triggers.h"
#include "tests/support/fixtures/guide_test.h"

namespace Testing {
namespace {

using namespace Torvik;
using namespace GuideConfigParamProcess;
using testing::ElementsAre;

// Collects what Echo is given. RunLocal hands out the same object to Echo and to the test, which
// empties it between cases.
struct Heard {
    std::vector<std::string> params;
};

// Registered both as a command and as a runtime parameter, so one class can record what either
// route passes on.
struct Echo final : AbstractGuideCommand, IRuntimeParam {
    void SetParam(const Args& param) override { RunLocal<Heard>().params.push_back(param.ToText()); }
};

// A component with methods to be called by name: one returns a node, one a number, and one throws.
struct Shelf final : Behaviour {
    Ref<Node> Sibling(const std::string& name) const { return node().Find("../" + name); }
    int Count() { return ++calls; }
    void Fail() { throw std::runtime_error("jammed"); }

    int calls = 0;
};

using GuideScriptTest = GuideTest;

TEST_F(GuideScriptTest, TextsBecomeParameters) {
    GuideMgr::S().RegisterGuideCommand<Echo>("Echo");
    GuideMgr::S().RegisterRuntimeParam<Echo>("Echo");
    // An entry without a colon gets no parameters at all, while "Echo:" gets an empty list. A
    // second colon and what follows it are dropped. With no common parameters #1 stays text. With
    // "a;b" it becomes b, and references that fit nothing become empty values. An entry among the
    // common parameters sees those before it: there #0 is a, but #1 and #2 are empty.
    const struct {
        std::string text;
        std::optional<std::string> common;
        std::vector<std::string> heard;
    } cases[] = {
        {";;Echo;", {}, {}},
        {"Echo:;Echo:2:9;Echo:x,,y", {}, {"[]", "[2]", "[x, , y]"}},
        {"Echo:#1", {}, {"[#1]"}},
        {"Echo:#1,#2,#x,#-1,c", "a;b", {"[b, , , , c]"}},
        {"Echo:#1", "a;Echo:#0,#1,#2;z", {"[a, , ]", "[Object]"}},
        {"Nothing:1;Echo:#0", "Nobody:1", {"[]"}},
    };
    for (const auto& [text, common, heard] : cases) {
        LoadCommands(text, common);
        EXPECT_EQ(std::exchange(RunLocal<Heard>().params, {}), heard) << text;
    }
    // The three are #2, #x and #-1. #1 is found and c is no reference.
    EXPECT_EQ(m_Log.Count("Invalid Param For Process:#1,#2,#x,#-1,c"), 3);
    // The common parameters are built before the commands, so Nobody is reported ahead of Nothing.
    EXPECT_THAT(m_Log.errors(), ElementsAre("Create RuntimeParam Failed:Nobody", "Create Command Failed:Nothing"));

    GuideMgr::S().RegisterGuideCommand<AbstractGuideCommand>("Echo");
    EXPECT_TRUE(m_Log.Has("Already Add Creator for :Echo"));
}

TEST_F(GuideScriptTest, BadParametersAreLoggedAndLeaveTheEntryIdle) {
    GuideMgr::S().RegisterGuideTrigger<UINodeInvisibleTrigger>("UINodeInvisibleTrigger");
    // The log line starts with the entry's name, the part before the colon, and ends with its full
    // text. An entry without a colon is its own name.
    const auto isLogged = [this](const std::string& text) {
        return m_Log.Has(text.substr(0, text.find(':')) + " Init With Invalid Param. " + text);
    };
    for (const std::string text : {"EventTrigger:Torvik.EngineEventID", "TopPanelTrigger", "TopPanelTrigger:#0",
                                   "UINodeVisibleTrigger:", "UINodeInvisibleTrigger:Left"}) {
        EXPECT_FALSE(MakeTrigger(text)->isReady()) << text;
        EXPECT_TRUE(isLogged(text)) << text;
    }

    std::vector<StepRow> steps;
    for (const char* text :
         {"ButtonCommand", "ButtonHackCommand:Left", "DelayCommand:", "DelayCommand:soon", "DelayCommand:NaN",
          "GuideHandCommand:#0,#1", "HighlightUICommand:#9", "PlayAudioCommand:#0", "OpenPanelCommand:Torvik.EngineUI",
          "MonoFuncCall:#0,Shelf", "MonoFuncCall:a,b,c"}) {
        steps.push_back({static_cast<int>(steps.size()) + 1, text});
    }
    // A command with bad parameters neither finishes nor acts. The checks below find no finished
    // step, no panel beside the stage and no blocked input.
    Play(steps);
    RunSeconds(0.5);
    for (const StepRow& step : steps) EXPECT_TRUE(isLogged(step.command)) << step.command;
    EXPECT_FALSE(m_Log.Has("#GuideStep Finish"));
    EXPECT_EQ(ui().GetPanelCount(), 1);
    EXPECT_EQ(ui().topPanelHideMask(), PanelHideMask::None);
}

TEST_F(GuideScriptTest, AnUnknownPanelIsAnErrorThatStillEndsTheStep) {
    Play({{1, "OpenPanelCommand:Torvik.EngineUI,maskpanel"}});
    EXPECT_TRUE(IsDone());
    // Names of enum members are matched with their case, so maskpanel isn't found although
    // MaskPanel exists. Unlike a bad parameter, this doesn't keep the step open.
    EXPECT_THAT(m_Log.errors(), ElementsAre("Not Find Enum Member:Torvik.EngineUI.maskpanel"));
}

TEST_F(GuideScriptTest, FindersLookAtTheNodesOwnSwitchAlone) {
    // Off/On counts as visible although its parent is switched off, because the node's own switch
    // alone is read. A missing node, a closed panel and an unknown panel all leave the trigger
    // waiting.
    const std::pair<std::string, bool> cases[] = {{"GuideStage", true},      {"GuideStage,Off/On", true},
                                                  {"GuideStage,Off", false}, {"GuideStage,Nowhere", false},
                                                  {"MsgBoxPanel", false},    {"NoSuchPanel", false}};
    for (const auto& [place, isFound] : cases) {
        EXPECT_EQ(LoadTriggers("UINodeVisibleTrigger:#0", "UINodeFinder:" + place).at(0)->isReady(), isFound) << place;
    }
}

TEST_F(GuideScriptTest, ListedMethodsAreCalledByName) {
    GuideNames::S().AddMethod<Shelf>("Test.Shelf", "Sibling", &Shelf::Sibling);
    GuideNames::S().AddMethod<Shelf>("Test.Shelf", "Count", &Shelf::Count);
    GuideNames::S().AddMethod<Shelf>("Test.Shelf", "Fail", &Shelf::Fail);
    const Shelf& shelf = Widget("Left").Add<Shelf>();
    const auto finds = [](const std::string& call) {
        // The call is added behind the finders, which take #0 to #5, so its result is #6. The
        // trigger is ready if that result is a visible node.
        const std::string common = std::string(kFinders) + ";MonoFuncCall:" + call;
        return LoadTriggers("UINodeVisibleTrigger:#6", common).at(0)->isReady();
    };
    EXPECT_TRUE(finds("#0,Test.Shelf,Sibling,Right"));
    EXPECT_FALSE(finds("#0,Test.Shelf,Count"));
    MakeCommand("MonoFuncCall:#0,Test.Shelf,Count")->Start();
    // The call before this one came through a trigger. It ran Count too and failed just because a
    // number is no node.
    EXPECT_EQ(shelf.calls, 2);

    const std::pair<std::string, std::string> failures[] = {{"#0,Shelf,Count", "Not Find Type Class:Shelf"},
                                                            {"#1,Test.Shelf,Count", "Not Find Componment:Test.Shelf"},
                                                            {"#0,Test.Shelf,Other", "Not Find Method Info:Other"},
                                                            {"#0,Test.Shelf,Fail", "jammed"},
                                                            {"#0,Test.Shelf,Sibling", "Too few"},
                                                            {"#0,Test.Shelf,Count,1", "Too many"}};
    // The call has to run before the log is searched, so the order within this condition matters.
    // In every row the trigger stays idle, even where the method itself throws.
    for (const auto& [call, message] : failures) EXPECT_TRUE(!finds(call) && m_Log.Has(message)) << call;
}

TEST_F(GuideScriptTest, AnEventCountsOnlyWhileItsTriggerIsStartedAndThenForGood) {
    const auto trigger = MakeTrigger("EventTrigger:Torvik.EngineEventID,OnShare2Social");
    Send(EngineEventID::OnShare2Social);
    trigger->Start({});
    // The event sent before the start has left no mark.
    EXPECT_FALSE(trigger->isReady());
    Send(EngineEventID::OnShare2Social);
    trigger->Stop();
    trigger->Start({});
    // Once seen, the event still counts after a stop and a new start, without being sent again.
    EXPECT_TRUE(trigger->isReady());
}

TEST_F(GuideScriptTest, TheTopPanelIsSoughtBelowTheGuidesOwn) {
    std::vector<bool> reports;
    const auto trigger = MakeTrigger("TopPanelTrigger:GuideStage");
    trigger->Start([&](bool ready, ITrigger&) { reports.push_back(ready); });
    Open(EngineUI::GuideHandPanel);
    Open(EngineUI::MaskPanel);
    ASSERT_FALSE(reports.empty());
    // The first report finds the stage on top. In the end MaskPanel lies above it, which makes the
    // last report false.
    EXPECT_TRUE(reports.front() && !reports.back());
}

}  // namespace
}  // namespace Testing
