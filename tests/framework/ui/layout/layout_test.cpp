/*
 * Builds small node trees from JSON under the panel root of the UI and checks where the layout
 * helpers put, size, colour or clip them. The expected numbers follow from a canvas of 1080 by
 * 1920 units with its origin in the middle, and from 100 units to one world unit. Behaviours that
 * follow others do so in their update, so a frame is run between changing a tree and reading it.
 */
#include "framework/ui/layout/adjusters.h"
#include "framework/ui/layout/effect_mask.h"
#include "framework/ui/layout/mesh_effects.h"
#include "framework/ui/layout/rect_transform_modify.h"
#include "framework/ui/layout/ui_finder.h"
#include "framework/ui/layout/ui_helper.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/effects/particle_system.h"
#include "platform/engine/scene/template.h"
#include "platform/engine/screen.h"
#include "tests/support/fixtures/test_classes.h"
#include "tests/support/fixtures/ui_test.h"

namespace Testing {
namespace {

using namespace Torvik;
using testing::ElementsAre;

class LayoutTest : public UITest {
protected:
    // The tree is adopted by the panel root, so the reference stays valid after the call and the
    // nodes take part in the frames of the test.
    static Node& Build(const std::string& json) {
        return ui().uiRoot()->panelRoot()->Adopt(ReadNodeTree(Json::parse(json), TestClasses(), {}));
    }
};

TEST_F(LayoutTest, FinderLogsWhatIsMissing) {
    Node& root = Build(
        R"({"children": [{"name": "Row", "children": [{"name": "Text", "active": false, "behaviours": {"Label": {}}}]}]})");
    // The Text node is inactive. The search by path finds it all the same, while the search
    // through all descendants does so only when its last argument is true.
    EXPECT_TRUE(UIFinder::FindInChild<Label>(root, "Row", "Text"));
    EXPECT_TRUE(UIFinder::FindInChildChildren<Label>(root, "Row", true));
    EXPECT_FALSE(UIFinder::FindInChildChildren<Label>(root, "Row", false));
    // The second search runs only because the first finds nothing, which also fixes the order of
    // the messages below. A missing B is logged twice, whereas the Row without an active label
    // above is not logged.
    EXPECT_FALSE(UIFinder::Find<Label>(root, "A") || UIFinder::FindInChildChildren<Label>(root, "B"));
    EXPECT_THAT(m_Log.errors(), ElementsAre("Error Not Find Compoment:A", "Error Not Find Obj:B", "Error Not Find:B"));
}

TEST_F(LayoutTest, CameraFitsTheReference) {
    // The size is half the visible height in world units: 1920 / 2 / 100 = 9.6. At 1080 by 2400
    // the reference width of 10.8 units needs a height of 24, hence 12. A screen of 540 by 960 has
    // the reference's proportions and gives 9.6 again.
    const std::tuple<std::string, int, int, float> cases[] = {
        {"Height", 1080, 1920, 9.6}, {"Height", 1080, 2400, 12}, {"Width", 1080, 2400, 12}, {"Width", 540, 960, 9.6}};
    for (const auto& [mode, width, height, size] : cases) {
        Screen::Resize(width, height);
        const Node& camera = Build(
            R"({"behaviours": {"Camera": {}, "CameraSizeAdjuster": {"m_ReferenceResolution": [1080, 1920], "m_MatchMode": ")" +
            mode + "\"}}}");
        EXPECT_FLOAT_EQ(camera.Get<Camera>()->orthographicSize(), size) << mode << height;
    }
}

TEST_F(LayoutTest, RectanglesAreSpannedFollowedAndProjected) {
    Node& node = Build(
        R"({"behaviours": {"RectTransform": {}, "RectTransformModify": {}}, "children": [{"name": "Frame", "behaviours": {"SizeAdjuster": {"m_Target": "/", "m_Offset": [10, 20]}}}]})");
    // The box spanned by these corners is 270 by 960 units; their depth of 3 has no part in it.
    const Vector3 corners[] = {{0, -480, 3}, {0, 480, 3}, {270, 480, 3}, {270, -480, 3}};
    node.Get<RectTransformModify>()->SetLocatingPoints(corners);
    // A call with three points must leave no trace: neither it nor its extra (9, 9) shows in the
    // sizes below.
    node.Get<RectTransformModify>()->SetLocatingPoints(std::span(corners).first(3), {9, 9});
    RunFrames();

    // The child follows its parent's 270 by 960 and adds its offset: 280 by 980.
    EXPECT_EQ(RectTransform::Of(node.child(0)).rect().size(), Vector2(280, 980));
    const auto [lower, upper] = RectTransformHelper::GetRectTransformViewPort(RectTransform::Of(node));
    // On the canvas x runs from -540 to 540 and y from -960 to 960, so 0 to 270 becomes 0.5 to
    // 0.75 and -480 to 480 becomes 0.25 to 0.75.
    EXPECT_LT(glm::distance(Vector4(lower, upper), {0.5, 0.25, 0.75, 0.75}), 1e-4);
}

TEST_F(LayoutTest, PopupGrowsFromThePointerTowardsTheMiddle) {
    // The pivot is the popup's corner that sits on the pointer: (1, 0) makes it extend to the left
    // and upwards. In the last case 700 units fit on neither side of x = 600, and the pivot's x is
    // 0.
    const std::tuple<Vector2, std::string, Vector2> cases[] = {
        {{900, 200}, "300", {1, 0}}, {{100, 1800}, "300", {0, 1}}, {{600, 1800}, "700", {0, 1}}};
    for (const auto& [pointer, size, pivot] : cases) {
        Node& area =
            Build(R"({"behaviours": {"RectTransform": {"anchor": "Stretch"}, "PositionAdjuster": {"m_Root": "Popup"}},
            "children": [{"name": "Popup", "behaviours": {"RectTransform": {"size": )" +
                  size + "}}}]}");
        Input::FeedPointerMove(pointer);
        RunFrames();
        area.Get<PositionAdjuster>()->AdjustPosition();
        RunSeconds(0.3);
        EXPECT_EQ(RectTransform::Of(area.child(0)).pivot(), pivot);
        // Pointer positions count from the lower left corner and local ones from the centre, so
        // (900, 200) becomes (360, -760).
        EXPECT_LT(glm::distance(area.child(0).localPosition(), {pointer - Vector2(540, 960), 0}), 0.01);
        // The popup has finished growing by now and must end at its full scale.
        EXPECT_EQ(area.child(0).localScale(), Vector3(1));
    }
}

TEST_F(LayoutTest, MeshEffectsApplyInOrder) {
    const auto corners = Build(R"({"behaviours": {"Image": {},
        "UIMeshModify": {"m_BindPos": [[0, 0, 0], [0, 40, 0], [9, 20, 0], [9, 10, 0]]}, "Gradient": {}}})")
                             .Get<Image>()
                             ->vertices();
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(Vector2(corners[2].position), Vector2(9, 20));
    // The gradient runs over the corners as UIMeshModify moved them: heights 0, 40 and 20 give 0,
    // 255 and half of that, rounded to 128. The parentheses keep the macro from splitting the
    // array at its commas.
    EXPECT_THAT((std::array{corners[0].color.r, corners[1].color.r, corners[2].color.r}), ElementsAre(0, 255, 128));
}

TEST_F(LayoutTest, EffectIsSortedAboveItsCanvasAndClipped) {
    Node& window = Build(R"({"behaviours": {"RectTransform": {"position": [100, 0], "size": [400, 200]},
        "Canvas": {"overrideSorting": true, "sortingOrder": 30}, "EffectMask": {}}})");
    // The effect starts as a node of its own and becomes part of the window through AddUIEffect.
    ParticleSystem& effect = Node::Create("Sparks").Add<ParticleSystem>();
    UIEffectHelper::AddUIEffect(window, effect.node());
    RunFrames();

    // One above the window's own sorting order, so the effect is drawn over that canvas.
    EXPECT_EQ(effect.sortingOrder(), 31);
    const Rect clip = effect.material()->clipRect().value();
    // The window spans 100 - 200 to 100 + 200 units across and -100 to 100 upwards, which is -1 to
    // 3 and -1 to 1 in world units.
    EXPECT_LT(glm::distance(Vector4(clip.min(), clip.max()), {-1, -1, 3, 1}), 1e-3);
}

}  // namespace
}  // namespace Testing
