/*
 * Checks interface parts tied to the 3D world: a label that follows an object on screen, a node
 * that follows a target, and cameras that show models. Nodes are built from JSON or by hand in the
 * active scene, objects are moved, and the resulting positions are compared with values worked out
 * from offsets and scale.
 */
#include "framework/ui/world/world_ui.h"

#include "framework/ui/world/follow_target.h"
#include "framework/ui/world/model_show_3d.h"
#include "platform/engine/scene/template.h"
#include "tests/support/fixtures/test_classes.h"
#include "tests/support/fixtures/ui_test.h"

namespace Testing {
namespace {

using namespace Torvik;
using testing::IsEmpty;

using WorldUITest = UITest;

// The active scene adopts the tree, so the returned reference is good until the node is destroyed.
Node& Build(const char* json) {
    return World::S().activeScene().Adopt(ReadNodeTree(Json::parse(json), TestClasses(), {}));
}

TEST_F(WorldUITest, LabelFollowsItsObjectWhileThatIsNearTheScreen) {
    // One unit of this view is 120 of the canvas.
    Build(
        R"({"tag": "MainCamera", "position": [0, 0, -30], "behaviours": {"Camera": {"orthographic": true, "orthographicSize": 8}}})");
    Node& miner = Node::Create("Miner");
    Node& label = Node::Create("Label", ui().uiRoot()->panelRoot().get());
    auto& bound = label.Add<WorldUIBindTransform>();
    bound.setTargetUI(label);
    bound.setUiOffset({0, 7, 0});
    bound.setWorldOffset({0, 1, 0});
    bound.setFollowTransform(miner);

    // Moves the miner and returns the label's x, rounded. The height is the same each time: one
    // unit of world offset is 120, plus 7 of canvas offset gives 127.
    const auto labelXWithMinerAt = [&](float x) {
        miner.setPosition({x, 0, 0});
        RunFrames(3);
        EXPECT_NEAR(label.localPosition().y, 127, 0.01);
        EXPECT_EQ(label.localPosition().z, 0);
        return std::lround(label.localPosition().x);
    };
    EXPECT_EQ(labelXWithMinerAt(2), 240);
    EXPECT_EQ(labelXWithMinerAt(6.2f), 744);
    // 6.4 x 120 would be 768, but the miner is now too far off the screen and the label keeps its
    // last place, 6.2 x 120 = 744. Marking it dirty forces the update.
    EXPECT_EQ(labelXWithMinerAt(6.4f), 744);
    bound.SetDirty();
    EXPECT_EQ(labelXWithMinerAt(6.4f), 768);

    // The label outlives its object here and must cope without logging errors.
    miner.Destroy();
    RunFrames();
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

TEST_F(WorldUITest, FollowerKeepsItsOffsetOnTheChosenAxes) {
    Node& follower = Build(
        R"({"behaviours": {"FollowTarget": {"m_Offset": [3, 4, 0], "m_Axis": [1, 0, 1], "m_LookAtTarget": true}}})");
    Node& target = Node::Create("Target");
    follower.Get<FollowTarget>()->setTarget(target);
    target.setPosition({10, 20, 30});
    RunFrames();
    // The axis mask drops the target's y, leaving (10, 0, 30); the offset (3, 4, 0) is then added
    // in full.
    EXPECT_EQ(follower.position(), Vector3(13, 4, 30));
    // It looks at the masked point, not at the target's real height: from (13, 4, 30) to (10, 0,
    // 30) is (-3, -4, 0), and its length is 5.
    EXPECT_LT(glm::distance(follower.rotation() * Vector3(0, 0, 1), {-0.6, -0.8, 0}), 1e-5);
}

TEST_F(WorldUITest, ModelCamerasStandApartUntilNoneIsLeft) {
    const auto add = []() -> ModelShow3D& {
        return *Build(
                    R"({"behaviours": {"RawImage": {}, "ModelShow3D": {"m_Image": "/", "m_Camera": "Eye", "m_Config": {"m_Size": [64, 32]}}},
            "children": [{"name": "Eye", "behaviours": {"Camera": {}}}]})")
                    .Get<ModelShow3D>();
    };
    ModelShow3D& first = add();
    // The configured size of 64 by 32 gives the ratio 2.
    EXPECT_EQ(first.cameraRoot().Get<Camera>()->aspect(), 2);
    EXPECT_EQ(first.cameraRoot().layer(), LayerDefine::LAYER_AVATAR_SHOW);
    add().node().Destroy();
    ModelShow3D& third = add();
    // The second camera's place is not given out again while the first still stands, so the third
    // goes to 300.
    EXPECT_EQ(third.cameraRoot().position().x, 300);

    first.node().Destroy();
    third.node().Destroy();
    // With no model left, the places start again at 100.
    EXPECT_EQ(add().cameraRoot().position().x, 100);
}

}  // namespace
}  // namespace Testing
