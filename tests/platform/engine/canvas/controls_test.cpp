/*
 * Feeds taps and drags at screen pixels and checks which control reacts. A press finds its target
 * through the raycaster of a canvas, and the event reaches a button even when the hit graphic is
 * on its child. Most tests act at kMiddle, the middle of the 500 by 1000 screen, where nodes
 * without a position of their own are placed. A pixel is two canvas units, so drags in pixels move
 * content twice as far in units.
 */
#include "platform/engine/canvas/controls/pointer_events.h"
#include "platform/engine/canvas/controls/scroll_view.h"
#include "platform/engine/canvas/controls/toggle.h"
#include "platform/engine/input/touch_gestures.h"
#include "tests/platform/engine/canvas/canvas_fixture.h"

namespace Platform {
namespace {

const Vector2 kMiddle(250, 500);

class ControlsTest : public CanvasTest {
protected:
    /// A button in the middle of its parent, whose graphic is on a child.
    Button& AddButton(Node& parent) {
        Button& button = *Load(R"({"behaviours": {"Button": {}}, "children": [{"behaviours": {"Image": {}}}]})", parent)
                              .Get<Button>();
        button.onClick.Add([this] { ++m_Clicks; });
        return button;
    }

    /// A view of 400 units on content of 2400.
    ScrollView& AddScrollView() {
        return *Load(R"({
            "behaviours": {"RectTransform": {"size": [400, 400]}, "Image": {}, "Mask": {}, "ScrollView": {"content": "Content"}},
            "children": [{"name": "Content",
                          "behaviours": {"RectTransform": {"anchor": "TopLeft", "pivot": [0, 1], "size": [400, 2400]}}}]})")
                    .Get<ScrollView>();
    }

    // Starts from zero, so it can be called repeatedly, and is true for exactly one click, not for
    // several.
    bool TapClicks() {
        m_Clicks = 0;
        Tap(kMiddle);
        return m_Clicks == 1;
    }

    int m_Clicks = 0;
};

TEST_F(ControlsTest, AClickNeedsAPressAndAReleaseOnTheButton) {
    AddButton(*m_Root);
    Drag(kMiddle, {0, 0});
    Drag({0, 0}, kMiddle);
    Input::FeedPointerButton(kMiddle, true);
    // Losing the focus ends the press without a click.
    engine().SetFocused(false);
    RunFrames(2);
    EXPECT_EQ(m_Clicks, 0);
    // The button reaches 25 pixels from its middle, so a move of 20 on both axes still ends on it.
    Drag(kMiddle, kMiddle + 20.f);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ControlsTest, EachSwitchKeepsTheClickAway) {
    Button& button = AddButton(*m_Root);
    CanvasGroup& group = m_Root->Add<CanvasGroup>();
    const std::function<void(bool)> switches[] = {[&](bool on) { button.setInteractable(on); },
                                                  [&](bool on) { button.setEnabled(on); },
                                                  [&](bool on) { group.setInteractable(on); },
                                                  [&](bool on) { group.setBlocksRaycasts(on); },
                                                  [&](bool on) { m_Root->Get<GraphicRaycaster>()->setEnabled(on); },
                                                  [&](bool on) { PointerEvents::setEnabled(on); }};
    // Each switch is turned on again before the next one is tried. Otherwise a later one would
    // seem to work only because an earlier one still blocks the tap. The number in the message is
    // the index of the switch that failed.
    for (const auto& set : switches) {
        set(false);
        EXPECT_FALSE(TapClicks()) << &set - switches;
        set(true);
        EXPECT_TRUE(TapClicks()) << &set - switches;
    }
}

TEST_F(ControlsTest, AHigherCanvasTakesTheTapButARaycasterStillSeesItsOwn) {
    Node& cover = Load(
        R"({"behaviours": {"Canvas": {"overrideSorting": true, "sortingOrder": 1}, "GraphicRaycaster": {}, "Image": {}}})");
    Button& button = AddButton(*m_Root);
    EXPECT_FALSE(TapClicks());

    std::vector<RaycastResult> results;
    m_Root->Get<GraphicRaycaster>()->setEnabled(false);
    // Called directly, the raycaster answers although it is disabled, and only for graphics of its
    // own canvas. That is why the cover above is not in the results.
    m_Root->Get<GraphicRaycaster>()->Raycast(kMiddle, results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].node, &button.node().child(0));
    EXPECT_TRUE(PointerEvents::Send(button.node(), PointerEventType::Click));
    EXPECT_EQ(m_Clicks, 1);

    m_Root->Get<GraphicRaycaster>()->setEnabled(true);
    // With equal orders the later sibling is in front, and the button was added after the cover.
    cover.Get<Canvas>()->setSortingOrder(0);
    EXPECT_TRUE(TapClicks());
}

TEST_F(ControlsTest, ATouchKnowsThatItWasOnAButtonThatItDestroys) {
    Button& button = AddButton(*m_Root);
    button.onClick.Add([&] { button.node().Destroy(); });
    std::vector<bool> overUI;
    TouchGestures::S().onTouchStart.Add([&](const Gesture& gesture) { overUI.push_back(gesture.isOverUI); });
    TouchGestures::S().onTouchUp.Add([&](const Gesture&) { overUI.push_back(TouchGestures::S().IsOverUI()); });
    Tap(kMiddle);
    Tap(kMiddle);
    // The first tap counts as over the UI at its start and at its end, although its click destroys
    // the button. The second tap finds nothing there.
    EXPECT_THAT(overUI, testing::ElementsAre(true, true, false, false));
}

TEST_F(ControlsTest, AButtonShrinksWhilePressedAndDarkensWhileDisabled) {
    Button& button = AddButton(*m_Root);
    // Divides out the scale of the canvas, so that 1 means a button at its normal size.
    const auto drawnScale = [&] { return (*Draw().items()[0].transform)[0].x / m_Root->localScale().x; };
    Input::FeedPointerButton(kMiddle, true);
    RunSeconds(1);
    EXPECT_NEAR(drawnScale(), 0.92f, 0.001f);
    Input::FeedPointerButton(kMiddle, false);
    RunSeconds(1);
    EXPECT_EQ(drawnScale(), 1);

    button.setInteractable(false);
    EXPECT_LT(Draw().items()[0].tint.r, 1);
}

TEST_F(ControlsTest, OneToggleOfAGroupIsOn) {
    // Only the second toggle has a graphic, so the taps in the middle go to that one.
    Node& tabs = Load(R"({"behaviours": {"ToggleGroup": {}}, "children": [
        {"behaviours": {"Toggle": {"group": "/", "isOn": true, "onNode": "./Tick"}}, "children": [{"name": "Tick"}]},
        {"behaviours": {"Toggle": {"group": "/"}, "Image": {}}}]})");
    std::vector<bool> changes;
    tabs.child(1).Get<Toggle>()->onValueChanged.Add([&](bool on) { changes.push_back(on); });
    Tap(kMiddle);
    // A toggle that is on in a group stays on when tapped, so this tap reports no change. Without
    // its group, the tap further down turns it off.
    Tap(kMiddle);
    EXPECT_THAT(changes, testing::ElementsAre(true));
    EXPECT_FALSE(tabs.child(0).child(0).activeSelf());

    tabs.child(1).Get<Toggle>()->setGroup(nullptr);
    Tap(kMiddle);
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

TEST_F(ControlsTest, AScrollViewFollowsTheDragGlidesOnAndSpringsBack) {
    ScrollView& view = AddScrollView();
    Vector2 reported(0);
    view.onValueChanged.Add([&](Vector2 position) { reported = position; });
    EXPECT_THAT(view.normalizedPosition(), IsAt(0, 1));

    Drag(kMiddle, kMiddle + 200.f);
    // 200 pixels are 400 units. The drag also goes sideways, but the content is as wide as the
    // view and does not move that way.
    EXPECT_THAT(view.content()->anchoredPosition().y, testing::FloatNear(400, 50));
    EXPECT_EQ(view.content()->anchoredPosition().x, 0);
    RunSeconds(5);
    EXPECT_GT(view.content()->anchoredPosition().y, 1000);
    EXPECT_EQ(view.velocity(), Vector2(0));
    EXPECT_EQ(reported, view.normalizedPosition());

    view.setVerticalNormalizedPosition(0);
    // Position 0 is the end of the content: 2400 less the 400 in view is 2000.
    EXPECT_THAT(view.content()->anchoredPosition(), IsAt(0, 2000));
    Drag(kMiddle, kMiddle + 200.f);
    // Another 400 units are dragged past the end, but the content follows only in part, and
    // returns to 2000 once let go.
    EXPECT_THAT(view.content()->anchoredPosition().y, testing::AllOf(testing::Gt(2050), testing::Lt(2300)));
    RunSeconds(1);
    EXPECT_THAT(view.content()->anchoredPosition(), IsAt(0, 2000));
}

TEST_F(ControlsTest, AButtonInAScrollViewIsNotClickedByADragNorOutsideTheMask) {
    ScrollView& view = AddScrollView();
    Button& button = AddButton(view.content()->node());
    // The button is in the middle of the content, 1200 below its top. At 0.7 the view shows 600 to
    // 1000, so the button is hidden by the mask. At 0.5 it shows 1000 to 1400, with the button in
    // the middle.
    view.setVerticalNormalizedPosition(0.7f);
    Tap(button.node());
    view.setVerticalNormalizedPosition(0.5f);
    // The button moves along under the pointer, so only the scrolling can keep this click away.
    Drag(kMiddle, kMiddle + Vector2(0, 20), 2);
    EXPECT_EQ(m_Clicks, 0);
    // The drag has moved the content, so the button is brought back to the middle first.
    view.setVerticalNormalizedPosition(0.5f);
    EXPECT_TRUE(TapClicks());
}

}  // namespace
}  // namespace Platform
