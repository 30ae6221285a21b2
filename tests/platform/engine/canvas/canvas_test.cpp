/*
 * Checks layout, meshes, draw order and animated elements on the root canvas of the fixture. Nodes
 * are loaded from JSON under m_Root, changed, and then judged by their positions, their vertices
 * or the items that Draw collects. Positions are in world units, of which one is 100 canvas units
 * at the fixture's screen size, while rectangles and anchored positions are in canvas units.
 */
#include "platform/engine/canvas/animated_element.h"
#include "platform/engine/canvas/controls/button.h"
#include "platform/engine/canvas/image.h"
#include "tests/platform/engine/canvas/canvas_fixture.h"

namespace Platform {
namespace {

constexpr std::string_view kBar = R"({"active": false,
    "behaviours": {"RectTransform": {"anchor": "StretchTop", "size": [-100, 200], "position": [0, -100]}},
    "children": [{"name": "Icon", "behaviours": {"RectTransform": {"anchor": "Right", "position": [-50, 0]}}}]})";

// The bar is the canvas width of 1000 less 100. Its centre lies 100 below the top, at 900, or 9 in
// the world. The icon lies 50 inside the right edge, at 450 - 50 = 400, or 4.
TEST_F(CanvasTest, AnchorsFollowTheScreenAlsoOnInactiveNodes) {
    Node& bar = Load(kBar);
    Node& icon = *bar.Find("Icon");
    EXPECT_THAT(RectTransform::Of(bar).rect().size(), IsAt(900, 200));
    EXPECT_THAT(icon.position(), IsAt(4, 9));

    // The canvas is now 2000 units wide at half a pixel each. The icon is 900 units right of and
    // above the middle, which is 500 + 450 = 950 pixels.
    Screen::Resize(1000, 1000);
    RunFrames();
    EXPECT_THAT(RectTransform::Of(bar).rect().size(), IsAt(1900, 200));
    EXPECT_THAT(ScreenPointOf(icon), IsAt(950, 950));
}

TEST_F(CanvasTest, ARectangleStaysConsistentWhenMovedClonedAndGivenANewParent) {
    Node& bar = Load(kBar);
    Node& icon = *bar.Find("Icon");
    RectTransform& rect = RectTransform::Of(icon);
    icon.setPosition({3, 9, 10});
    // The icon is now at 300 units and the right edge of the bar at 450, hence -150.
    EXPECT_THAT(rect.anchoredPosition(), IsAt(-150, 0));

    EXPECT_THAT(Instantiate(bar, m_Root.get()).Find("Icon")->position(), IsAt(3, 9));
    Node& copy = Instantiate(icon, m_Root.get());
    // The copy keeps its offset of -150 but now measures it from the right edge of the root, at
    // 500.
    EXPECT_THAT(copy.localPosition(), IsAt(350, 0));

    icon.SetParent(m_Root.get(), Keep::World);
    EXPECT_THAT(icon.position(), IsAt(3, 9));
    // Here the place is kept and the offset changes instead: 300 - 500 = -200, and 900 above the
    // middle.
    EXPECT_THAT(rect.anchoredPosition(), IsAt(-200, 900));

    rect.SetAnchor(Anchor::Stretch);
    rect.setOffsetMin({100, 0});
    rect.setOffsetMax({0, -1000});
    // The lower left corner is 100 units in from the left edge, at -400. The upper right one is
    // 1000 below the top edge at 1000, so at 0.
    EXPECT_THAT(rect.worldCorners()[0], IsAt(-4, -10));
    EXPECT_THAT(rect.worldCorners()[2], IsAt(5, 0));
}

TEST_F(CanvasTest, ImagesAreFittedSlicedAndFilled) {
    // The image is 100 by 100 around its origin. The sprite of 40 by 20 keeps its shape at 100 by
    // 50. Borders scaled by 20 leave no room for a middle, so only the four corners remain of nine
    // quads. A fill of 0.3 covers 30 units, from -50 to -20. The round fills start at the top: a
    // quarter clockwise is the upper right square, and half anticlockwise is the left side in two
    // quads.
    const struct {
        std::string fields;
        std::size_t quads;
        Vector2 min, max;
    } cases[] = {
        {R"("preserveAspect": true)", 1, {-50, -25}, {50, 25}},
        {R"("type": "Sliced")", 9, {-50, -50}, {50, 50}},
        {R"("type": "Sliced", "borderScale": 20)", 4, {-50, -50}, {50, 50}},
        {R"("type": "Filled", "fillAmount": 0.3)", 9, {-50, -50}, {-20, 50}},
        {R"("type": "Filled", "fillAmount": 0.5, "fillFrom": "Top")", 9, {-50, 0}, {50, 50}},
        {R"("type": "Filled", "fillAmount": 0.25, "fillFrom": "Clockwise")", 1, {0, 0}, {50, 50}},
        {R"("type": "Filled", "fillAmount": 0.5, "fillFrom": "Anticlockwise")", 2, {-50, -50}, {0, 50}},
    };
    for (const auto& [fields, quads, min, max] : cases) {
        SCOPED_TRACE(fields);
        Image& image = *Load(R"({"behaviours": {"Image": {"sprite": "Any", )" + fields + "}}}").Get<Image>();
        EXPECT_EQ(image.vertices().size(), quads * 4);
        EXPECT_THAT(BoundsOf(image).min, IsAt(min.x, min.y));
        EXPECT_THAT(BoundsOf(image).max, IsAt(max.x, max.y));
    }
}

TEST_F(CanvasTest, AMeshIsBuiltAgainOnlyWhenItsShapeChanges) {
    struct Counter : MeshModifier {
        void ModifyMesh(CanvasMesh&) override { ++builds; }
        int builds = 0;
    };
    Node& node = Load(R"({"behaviours": {"Image": {}}})");
    const Counter& counter = node.Add<Counter>();
    Draw();
    node.setLocalPosition({5, 5, 0});
    node.Get<Image>()->setColor(Color().WithAlpha(0.5f));
    // The new colour arrives through the tint of the item, so neither it nor the move needs a new
    // mesh.
    EXPECT_EQ(Draw().items()[0].tint.a, 0.5f);
    EXPECT_EQ(counter.builds, 1);

    RectTransform::Of(node).setSizeDelta({10, 10});
    Draw();
    EXPECT_EQ(counter.builds, 2);
}

TEST_F(CanvasTest, GraphicsInheritOrderAlphaAndClipAndHideWithTheirCanvas) {
    Node& panel = Load(R"({
        "behaviours": {"Canvas": {"overrideSorting": true, "sortingOrder": 20}, "CanvasGroup": {"alpha": 0.5}, "Mask": {}},
        "children": [{"behaviours": {"Canvas": {}, "Image": {}}},
                     {"behaviours": {"Canvas": {"overrideSorting": true, "sortingOrder": 30}, "Image": {}}}]})");
    const DrawList list = Draw();
    ASSERT_EQ(list.items().size(), 2u);
    // The first child does not override its sorting, so it takes order, alpha and clip from the
    // panel. The second has its own order and escapes the clip. The mask is 100 units wide around
    // the origin, so it ends at 0.5 in the world.
    EXPECT_EQ(list.items()[0].sortingOrder, 20);
    EXPECT_EQ(list.items()[0].tint.a, 0.5f);
    EXPECT_THAT(list.items()[0].clip.value().max(), IsAt(0.5, 0.5));
    EXPECT_EQ(list.items()[1].sortingOrder, 30);
    EXPECT_FALSE(list.items()[1].clip);

    panel.Get<Canvas>()->setEnabled(false);
    EXPECT_TRUE(Draw().items().empty());
    // Must be on again, or the empty list below would prove nothing about the layers.
    panel.Get<Canvas>()->setEnabled(true);
    // A mask of 1 has only the lowest bit set, which leaves out layer 10.
    panel.Get<Canvas>()->worldCamera()->setCullingMask(1);
    panel.ForEachNode([](Node& node) { node.setLayer(10); });
    EXPECT_TRUE(Draw().items().empty());
}

TEST_F(CanvasTest, AnElementIsShownAndHiddenByNameOnRealTime) {
    Node& node = Load(R"({"behaviours": {"Image": {}, "Button": {}, "AnimatedElement": {"elementName": "Box",
        "startHidden": true, "in": {"scale": 0.5, "move": [0, -200]}, "out": {"move": [300, 0]}}}})");
    AnimatedElement& element = *node.Get<AnimatedElement>();
    std::string seen;
    element.onInAnimationsStart.Add([&] { seen += "in "; });
    element.onInAnimationsFinish.Add([&] { seen += "shown "; });
    element.onOutAnimationsStart.Add([&] { seen += "out "; });
    element.onOutAnimationsFinish.Add([&] { seen += "hidden "; });
    node.Get<Button>()->onClick.Add([&] { seen += "click "; });
    // Time stands still for the game, yet the animations below must go on.
    Time::setTimeScale(0);
    EXPECT_TRUE(Draw().items().empty());
    Tap(node);

    AnimatedElement::ShowByName("Box");
    // Showing puts the node at the start of its "in" animation at once, before a frame runs.
    EXPECT_THAT(node.localPosition(), IsAt(0, -200));
    EXPECT_THAT(node.localScale(), IsAt(0.5, 0.5));
    RunSeconds(0.4);
    Tap(node);
    AnimatedElement::HideByName("Box");
    // A second hide during the first does not start again, so "out" is seen once. The taps before
    // showing and while hiding give no click.
    AnimatedElement::HideByName("Box");
    Tap(node);
    RunSeconds(0.2);
    EXPECT_EQ(std::exchange(seen, ""), "in shown click out hidden ");

    element.Show();
    RunFrames(3);
    // Hiding at once cuts the "in" animation short: "shown" is never reported, and the node is
    // back at its place and full size.
    element.Hide(true);
    EXPECT_EQ(seen, "in out hidden ");
    EXPECT_THAT(node.localPosition(), IsAt(0, 0));
    EXPECT_THAT(node.localScale(), IsAt(1, 1));
}

}  // namespace
}  // namespace Platform
