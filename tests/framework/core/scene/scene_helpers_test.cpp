/*
 * Checks the helpers that walk, turn, measure, project and animate nodes. SetUp builds the tree
 * they share: R holds A and B, and A holds C, kept as inner, which shows whether a helper reaches
 * two levels down.
 */
#include "framework/core/scene/animation_extensions.h"
#include "framework/core/scene/node_extensions.h"
#include "framework/core/scene/physics_extensions.h"
#include "framework/core/scene/view_extensions.h"
#include "platform/engine/render/sprite/sprite_renderer.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using namespace CustomExtensions;

struct SceneHelpersTest : Testing::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        root = Node::Create("R");
        inner = Node::Create("C", &Node::Create("A", root.get()));
        Node::Create("B", root.get());
    }
    Ref<Node> root, inner;
};

TEST_F(SceneHelpersTest, WalksFindsAndTurns) {
    std::string order;
    IterateSceneObject(*root, [&](Node& node) { order += node.name(); });
    // Breadth first: both children of R come before C, where depth first would give RACB.
    EXPECT_EQ(order, "RABC");
    EXPECT_EQ(FindFunc(*root, "C"), inner);
    EXPECT_FALSE(FindWithSubString<Rigidbody>(*root, "D"));
    LookAtXZ(*root, {5, 9, 0});
    // Only the direction in the ground plane counts. Were the height of 9 used, x would be 5 /
    // sqrt(106), about 0.49.
    EXPECT_NEAR(root->TransformPoint({0, 0, 1}).x, 1, 1e-5);
}

TEST_F(SceneHelpersTest, ATaggedBodyStaysKinematic) {
    const Rigidbody& free = root->Add<Rigidbody>();
    const Rigidbody& fixed = inner->Add<Rigidbody>();
    inner->setTag("StayKinematic");
    SetRigidBodiesKinematic(*root, false);
    EXPECT_FALSE(free.isKinematic());
    EXPECT_TRUE(fixed.isKinematic());
}

TEST_F(SceneHelpersTest, BoundsComeFromRenderers) {
    const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(200, 100));
    inner->Add<SpriteRenderer>().setSprite(sprite);
    SetX(*inner, 3);
    EXPECT_EQ(GetMeshSize(*root), Vector3(0));
    EXPECT_EQ(GetMeshSize(*inner), Vector3(2, 1, 0));
    // The size comes from the node's own renderer, so R has none, while the centre takes in
    // descendants.
    EXPECT_EQ(GetMeshCenter(*root), Vector3(3, 0, 0));

    // The centre takes in what is switched off, down to the last descendant.
    Node& hidden = Node::Create("D", inner.get());
    hidden.Add<SpriteRenderer>().setSprite(sprite);
    SetX(hidden, 7);
    inner->SetActive(false);
    // SetX places a node in the scene, not relative to its parent, so the sprites stand at 3 and 7
    // and the centre is 5.
    EXPECT_EQ(GetMeshCenter(*root), Vector3(5, 0, 0));
}

TEST_F(SceneHelpersTest, PointsPassBetweenCameras) {
    auto& scene = Node::Create("Scene").Add<Camera>();
    auto& ui = Node::Create("UI").Add<Camera>();
    scene.setOrthographic(true);
    ui.setOrthographic(true);
    ui.setOrthographicSize(10 * scene.orthographicSize());
    // The UI camera sees ten times the height, so x and y grow tenfold, while the depth of 3 is
    // dropped.
    ScenePosition2UIPosition(scene, ui, {1, 2, 3}, *inner);
    EXPECT_LT(glm::distance(inner->position(), Vector3(10, 20, 0)), 1e-3);
    EXPECT_LT(glm::distance(UIPosToScenePos(scene, ui, {10, 20, 3}), Vector3(1, 2, 0)), 1e-3);
}

TEST_F(SceneHelpersTest, ASampledPoseStandsUntilItIsPlayed) {
    const auto clip = std::make_shared<AnimationClip>();
    clip->setName("Slide");
    clip->tracks.push_back({.path = "A/C", .linear = true, .position = {{0, Vector3(0)}, {1, Vector3(4)}}});
    auto& animation = root->Add<Animation>();
    animation.AddClip(clip);
    std::string events;
    animation.onEvent.Add([&](std::string_view name) { events += name; });
    AddAnimationEventAndPlay(animation, "Slide", "Done");

    SampleAnim(animation, "Slide", 0.5f);
    RunSeconds(2);
    // Half the way from 0 to 4 is 2, and two seconds did not change it, because sampling stopped
    // the play begun above.
    EXPECT_EQ(inner->localPosition(), Vector3(2));
    PlayAnim(animation, "Slide");
    RunSeconds(2);
    EXPECT_EQ(events, "Done");
}

}  // namespace
}  // namespace Torvik
