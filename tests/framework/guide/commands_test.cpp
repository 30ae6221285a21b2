/*
 * Plays guide steps whose commands block input, wait, make sounds, lift a node above a mask or
 * point a hand at it, and checks them by real taps and frames. Play loads the steps and starts
 * them, and m_Trace then collects step starts, step ends and button clicks in the order in which
 * they happen. That one list shows whether a tap reached a button, ended a step or was swallowed.
 * References such as #0 in a command stand for widgets of the stage panel.
 */
#include <nlohmann/json.hpp>

#include "framework/guide/panels/guide_highlight_mask.h"
#include "platform/base/values/json_fields.h"
#include "platform/engine/canvas/controls/graphic_raycaster.h"
#include "tests/support/fixtures/guide_test.h"

namespace Testing {
namespace {

using namespace Torvik;
using testing::ElementsAre;

class GuideCommandTest : public GuideTest {
protected:
    static int OrderOf(std::string_view path, EnumValue panel = kStage) {
        return Widget(path, panel).Get<Canvas>()->sortingOrder();
    }
    static Vector2 HandPlace() { return Widget("Hand", EngineUI::GuideHandPanel).localPosition(); }
};

TEST_F(GuideCommandTest, TheHackLetsThroughOnlyAWholeTapOnItsNodeEvenUnderTheMask) {
    Play({{1, "ButtonHackCommand:#0;HighlightUICommand:#2"}});
    RunFrames();
    const Vector2 left = ScreenPointOf(Widget("Left"));
    const Vector2 right = ScreenPointOf(Widget("Right"));
    // None of these is a whole tap on Left: a tap elsewhere, a drag that leaves it, a drag that
    // ends on it, and a press that is called off by ReleaseAll.
    Tap(right);
    Drag(left, right);
    Drag(right, left);
    Input::FeedPointerButton(left, true);
    Input::ReleaseAll();
    RunFrames(3);
    EXPECT_THAT(m_Trace, ElementsAre("Start_1"));

    Tap(left);
    Tap(right);
    // The tap that ends the step also clicks the button beneath it, and the step ends before the
    // click arrives.
    EXPECT_THAT(m_Trace, ElementsAre("Start_1", "Finish_1", "Left", "Right"));
}

TEST_F(GuideCommandTest, TheFirstBlockingCommandToFinishGivesInputBack) {
    Play({{1, "EventPauseCommand;DelayCommand:1"}, {2, "EventPauseCommand"}});
    RunFrames();
    Tap(Widget("Left"));
    RunSeconds(1.1);
    Tap(Widget("Right"));
    // The first tap is swallowed. Blocking isn't counted per command, so the end of step 1 frees
    // input although the pause of step 2 is still running.
    EXPECT_THAT(m_Trace, ElementsAre("Start_1", "Start_2", "Finish_1", "Right"));
}

TEST_F(GuideCommandTest, ADelayRunsOnGameTime) {
    Play({{1, "DelayCommand:2.5"}});
    RunSeconds(2.4);
    Time::setTimeScale(0);
    RunSeconds(1);
    EXPECT_FALSE(IsDone());
    Time::setTimeScale(1);
    // 2.4 seconds had passed before the game stopped, and the second spent at scale 0 adds
    // nothing. Another 0.2 makes 2.6, past the 2.5 asked for.
    RunSeconds(0.2);
    EXPECT_TRUE(IsDone());
}

TEST_F(GuideCommandTest, ASoundEndsItsStepOnlyWhenAskedTo) {
    Play({{1, "PlayAudioCommand:ResChime,true"}, {2, "PlayAudioCommand:ResChime", "EmptyTrigger", 1}});
    // The second entry in the trace is the end of step 1, which comes with the end of its sound.
    // Step 2 plays the same sound without the flag and is still open five seconds later.
    ASSERT_TRUE(RunUntil([this] { return m_Trace.size() > 1; }));
    RunSeconds(5);
    EXPECT_THAT(m_Trace, ElementsAre("Start_1", "Finish_1", "Start_2"));
}

TEST_F(GuideCommandTest, AHighlightHoldsItsNodeUpWithOneTimerAndPutsItBack) {
    const int ownOrder = OrderOf("Right");
    const auto command = MakeCommand("HighlightUICommand:#1");
    // Posts an entry just to learn the current id. Ids go up by one, so a later probe tells how
    // many timers were posted in between.
    const int lastTimer = Timer::S().Post2Scale({}, 0);
    command->Start();
    for (int i = 0; i < 5; ++i) {
        RunFrames();
        // Marks the mask's order as changed again and again, which must not start another timer
        // for the highlight.
        ui().FindPanel(EngineUI::HighlightMaskPanel)->SetSortingOrderDirty();
    }
    RunFrames();
    const int raised = OrderOf(".", EngineUI::HighlightMaskPanel) + 1;
    EXPECT_EQ(OrderOf("Right"), raised);
    Tap(Widget("Left"));
    Tap(Widget("Right"));
    EXPECT_THAT(m_Trace, ElementsAre("Right"));

    // The stage panel sets its own orders again, which lowers the node. The highlight's timer has
    // to lift it back within 0.15 seconds.
    ui().FindPanel(kStage)->UpdateCanvasSortingOrder();
    ASSERT_EQ(OrderOf("Right"), ownOrder);
    RunSeconds(0.15);
    EXPECT_EQ(OrderOf("Right"), raised);
    // One id went to the highlight's timer and one to this probe.
    EXPECT_EQ(Timer::S().Post2Scale({}, 0), lastTimer + 2);

    command->Finish(false);
    RunSeconds(0.3);
    // That id belonged to the highlight's timer, which has to be gone, or it would go on lifting a
    // node whose step is over.
    EXPECT_EQ(Timer::TimeItem::GetTimeItemByID(lastTimer + 1), nullptr);
    EXPECT_EQ(OrderOf("Right"), ownOrder);
    EXPECT_TRUE(Widget("Right").Get<GraphicRaycaster>());
    EXPECT_FALSE(IsOpen(EngineUI::HighlightMaskPanel));
}

TEST_F(GuideCommandTest, TheHandIsPlacedAtEveryOpeningAndFollowsItsTarget) {
    for (const float offset : {30.f, -70.f}) {
        ui().OpenTopPanel(EngineUI::GuideHandPanel, {}, {&Widget("Origin"), Vector3(offset, 0, 0)});
        RunFrames();
        EXPECT_NEAR(HandPlace().x, offset, 0.01);
    }
    RunSeconds(1.5);
    EXPECT_NEAR(HandPlace().y, 7.5, 0.6);

    Widget("Origin").setLocalPosition({100, 200, 0});
    RunFrames();
    // The last opening used an offset of -70, so a target at x = 100 puts the hand at 30.
    EXPECT_LT(glm::distance(HandPlace(), Vector2(30, 200)), 0.5);
}

TEST_F(GuideCommandTest, OnlyAHandWithoutATargetTakesTheTapThatEndsAHandStep) {
    Play({{1, "GuideHandCommand:#0,true,5|0"}});
    RunFrames();
    EXPECT_NEAR(HandPlace().x, -395, 0.01);
    Tap(Widget("Left"));
    // Opens the hand again without a target. In this state it takes the next tap itself, which
    // ends the step and doesn't reach Left.
    Open(EngineUI::GuideHandPanel);
    EXPECT_NEAR(HandPlace().y, -150, 0.5);
    Tap(Widget("Left"));
    EXPECT_THAT(m_Trace, ElementsAre("Start_1", "Left", "Finish_1"));
    EXPECT_FALSE(IsOpen(EngineUI::GuideHandPanel));
}

TEST_F(GuideCommandTest, TheCutOutFollowsItsTargetWithinItsScrollView) {
    Node& node = Node::Create("CutOut", &Widget("."));
    // The node stays off until the mask has its material and shape, so it does not come to life
    // without them.
    node.SetActive(false);
    const RawImage& image = node.Add<RawImage>();
    auto& mask = node.Add<GuideHighlightMask>();
    struct GiveMaterial final : JsonReader {
        explicit GiveMaterial(const Json& json) : JsonReader(json, UnknownFields::Ignore) {}
        // Gives the same kind of material to whatever asset field the mask has, so the test needs
        // no asset files.
        void VisitAsset(std::shared_ptr<Object>& asset, Accepts) override {
            asset = std::make_shared<Material>(ShaderKind::HighlightMask);
        }
    };
    const Json settings = {{"m_Material", ""}, {"m_Shape", "CircleSquare"}, {"m_RadiumRadio", 0.5}};
    GiveMaterial(settings).Visit(mask);
    node.SetActive(true);
    mask.setTarget(Widget("Origin").Get<RectTransform>());
    RunFrames();

    // The radius is half the height, 0.5 * 0.049 = 0.0245, from the ratio set above. The edge
    // check is off at -1, as this target lies in no scroll view.
    const std::pair<const char*, float> expected[] = {{"_CenterX", 0.5f},  {"_CenterY", 0.5f},   {"_Width", 0.098f},
                                                      {"_Height", 0.049f}, {"_Radium", 0.0245f}, {"_Radio", 16 / 9.f},
                                                      {"_Shape", 3.f},     {"_CheckEdge", -1.f}};
    for (const auto& [name, value] : expected) EXPECT_NEAR(image.material()->GetFloat(name), value, 1e-4) << name;

    mask.setTarget(Widget("List/Content").Get<RectTransform>());
    RunFrames();
    EXPECT_EQ(image.material()->GetFloat("_CheckEdge"), 1);
    // The edge gives the visible part of the list as fractions of the screen, so that the hole can
    // be cut off there.
    EXPECT_LT(glm::distance(image.material()->GetVector("_Edge"), Vector4(0.25, 0.625, 0.75, 0.875)), 1e-4);
}

}  // namespace
}  // namespace Testing
