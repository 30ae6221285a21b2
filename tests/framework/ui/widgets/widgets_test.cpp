/*
 * Exercises the popup menus, toggles, progress bars and time label on node trees loaded from JSON.
 * Taps, progress values or passing time go in; positions, active flags, fill amounts and texts
 * come out. The expected numbers follow from the sizes, shares and directions set in each test.
 */
#include "framework/ui/widgets/popup_menu.h"
#include "framework/ui/widgets/progress_bars.h"
#include "framework/ui/widgets/time_label.h"
#include "tests/platform/engine/canvas/canvas_fixture.h"

namespace Torvik {
namespace {

using testing::ElementsAre;
using WidgetsTest = CanvasTest;

TEST_F(WidgetsTest, AMenuFliesItsButtonsOutFromTheLastAndFoldsThemAway) {
    Node& root = Load(R"({"behaviours": {"Image": {}, "Button": {},
        "PopupMenu": {"m_ContextRoot": "Items", "m_ControllerButton": "/", "m_DirImage": "Arrow", "m_AnimSpeed": 1000}},
        "children": [{"name": "Arrow", "behaviours": {"Image": {}}}, {"name": "Items"}]})");
    Node& items = *root.Find("Items");
    // The menu uses the buttons already under its context root, so three children mean room for
    // three entries and the fourth request is refused.
    for (int i = 0; i < 3; ++i) {
        Load(R"({"active": false, "behaviours": {"Image": {}, "Button": {}},
                 "children": [{"name": "Text", "behaviours": {"Label": {}}}]})",
             items);
    }
    PopupMenu& menu = *root.Get<PopupMenu>();
    std::string chosen;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(menu.AddSubButton("old", [&] { chosen += "old"; }));
    EXPECT_FALSE(menu.AddSubButton("too many", {}));
    // Frees all three places. The "old" callbacks must go as well, or they would show up in the
    // chosen text.
    menu.ResetSubButtons();
    for (const char* name : {"near", "far"}) menu.AddSubButton(name, [&chosen, name] { chosen += name; });

    RunFrames();
    Tap(root);
    RunSeconds(0.3);
    // Places are taken from the last child backwards: "near" gets child 2 at 105 and "far" child 1
    // at 205, a step of 100. Child 0 has no entry and stays inactive.
    EXPECT_THAT(items.child(2).localPosition(), IsAt(0, 105));
    EXPECT_THAT(items.child(1).localPosition(), IsAt(0, 205));
    EXPECT_FALSE(items.child(0).activeSelf());
    EXPECT_NEAR(root.Find("Arrow")->localEulerAngles().z, 180, 0.1);
    Tap(items.child(1));
    EXPECT_EQ(chosen, "far");
    EXPECT_EQ(items.child(1).GetInChildren<Label>()->text(), "far");

    Tap(root);
    RunSeconds(0.3);
    // Folded buttons are inactive and so are not found here.
    EXPECT_THAT(items.GetAllInChildren<Button>(), testing::IsEmpty());
}

TEST_F(WidgetsTest, OneClickWorksAMenuADrawerAndASwitch) {
    // One node carries all the widgets, and "/" makes its own button their controller, so a single
    // tap must work every one of them.
    Node& root = Load(R"({"behaviours": {"Image": {}, "Button": {}, "Toggle": {}, "PopButton": {"m_NormalScale": 2},
        "ToggleExtend": {"m_EnableStateRoot": "On", "m_DisableStateRoot": "Off"},
        "CustomPopopMeau": {"m_ContextRoot": "Items", "m_ControllerButton": "/", "m_Direction": [-1, 0, 0]},
        "PopupAction": {"m_ControlButton": "/", "m_PopItemArray": [
            {"m_ContextRoot": "Drawer", "m_StartPos": [0, 20, 0], "m_EndPos": [100, 20, 0]}]}},
        "children": [{"name": "On"}, {"name": "Off"}, {"name": "Drawer"}, {"name": "Items", "children": [{"name": "A"}]}]})");
    RunSeconds(0.2);
    EXPECT_FALSE(root.Find("On")->activeSelf());
    EXPECT_THAT(root.Find("Drawer")->localPosition(), IsAt(0, 20));
    Tap(root);
    RunSeconds(0.6);
    EXPECT_TRUE(root.Find("On")->activeSelf() && !root.Find("Off")->activeSelf());
    EXPECT_THAT(root.Find("Drawer")->localPosition(), IsAt(100, 20));
    EXPECT_THAT(root.Find("Items/A")->localPosition(), IsAt(-104, 0));
    // The pop effect must settle at its configured normal scale of 2, not at 1.
    EXPECT_THAT(root.localScale(), IsAt(2, 2));
}

TEST_F(WidgetsTest, BarsFillOneImageAfterAnother) {
    Node& root = Load(R"({"behaviours": {"RectTransform": {"size": [400, 10]}}, "children": [
        {"behaviours": {"Image": {}}}, {"behaviours": {"Image": {}, "RectTransform": {"size": 0}}},
        {"behaviours": {"Image": {}}}, {"behaviours": {"Image": {}, "RectTransform": {"size": 200}}}]})");
    // Sets the progress and returns the fill of every target image in order.
    const auto fillsAt = [&](StepProgressBar& bar, float progress) {
        bar.setProgress(progress);
        std::vector<float> fills;
        for (const Ref<Image>& image : bar.targetImages()) fills.push_back(image->fillAmount());
        return fills;
    };
    auto& even = root.Add<StepProgressBar>();
    even.OnValidate();
    // Four equal images: 0.375 x 4 = 1.5, so one is full and the next is half full.
    EXPECT_THAT(fillsAt(even, 0.375f), ElementsAre(1, 0.5f, 0, 0));

    auto& shared = root.Add<MultiStepProgressBar>();
    FromJsonText(R"({"m_AutoBiild": true})", shared, UnknownFields::Refuse);
    shared.OnValidate();
    // Shares follow the widths within the 400 of the parent: 200 gives 0.5, and the image of size
    // 0 gets no share.
    EXPECT_THAT(shared.precents(), ElementsAre(0.25f, 0, 0.25f, 0.5f));
    EXPECT_THAT(fillsAt(shared, 0.25f), ElementsAre(1, 0, 0, 0));
    // The first three shares use up 0.5, leaving 0.25 of the last share of 0.5, which is half.
    EXPECT_THAT(fillsAt(shared, 0.75f), ElementsAre(1, 1, 1, 0.5f));
    shared.setPrecents({2});
    // Progress of 1.2 is held to 1, half of the single share of 2. The images without a share keep
    // their fills of 1, 1 and 0.5 from the call before.
    EXPECT_THAT(fillsAt(shared, 1.2f), ElementsAre(0.5f, 1, 1, 0.5f));
}

TEST_F(WidgetsTest, ACountdownReportsOnceWhenItPassesZero) {
    TimeLabel& clock = *Load(R"({"behaviours": {"Label": {}, "TimeLabel": {"m_ZeroPretect": true}}})").Get<TimeLabel>();
    int reached = 0;
    clock.OnTimeReach = [&] { ++reached; };
    clock.SetTime(2);
    // Setting the time already takes one step, so a countdown from 2 reads 1 at once.
    EXPECT_EQ(clock.textLabel()->text(), "00:01");
    RunSeconds(1.5);
    EXPECT_EQ(reached, 0);
    RunSeconds(3);
    // The countdown has run well past its end, yet the text stays at zero and the callback has
    // come just once.
    EXPECT_EQ(clock.textLabel()->text(), "00:00");
    EXPECT_EQ(reached, 1);

    clock.CustomFormater = [](std::int64_t seconds) { return std::to_string(seconds) + "s"; };
    clock.setTimeMode(TimeMode::Normal);
    clock.SetTime(7);
    clock.setIsRunning(false);
    RunSeconds(2);
    // Counting up, the step taken on setting turns 7 into 8. The clock is stopped after that, so
    // two more seconds add nothing.
    EXPECT_EQ(clock.textLabel()->text(), "8s");
}

}  // namespace
}  // namespace Torvik
