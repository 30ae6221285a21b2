/*
 * Checks that a path is taken literally, one child name per segment, and that a built node can
 * outlive a scene change. Each path is looked up first, then built, then looked up again, which
 * must give the same node.
 */
#include "framework/core/scene/game_object_helper.h"

#include "platform/base/text/text.h"
#include "platform/engine/scene/world.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using GameObjectHelperTest = Testing::EngineTest;

/// The names from the top of the scene down to `node`, as a path.
std::string PathOf(const Node& node) {
    std::vector<std::string> names;
    for (const Node* step = &node; step; step = step->parent()) names.insert(names.begin(), step->name());
    return Text::Join(names, "/");
}

TEST_F(GameObjectHelperTest, EachSegmentNamesADirectChild) {
    // Nodes that a path would reach if its segments were read as steps of a walk.
    GameObjectHelper::FindGameObject(nullptr, "QA/QB", true, false);
    GameObjectHelper::FindGameObject(nullptr, "SA/SB", true, false);
    GameObjectHelper::FindGameObject(nullptr, "TA/TB", true, false);

    // Empty segments and dots are names like others: "QA//QB" builds a nameless node below QA
    // rather than finding the QA/QB made above.
    for (const char* path : {"QA//QB", "SA/SB/..", "SA/SB/../SC", "TA/./TB", "TA/", "UA/UB/UC"}) {
        EXPECT_FALSE(GameObjectHelper::FindGameObject(nullptr, path, false, false)) << path;
        const Ref<Node> built = GameObjectHelper::FindGameObject(nullptr, path, true, false);
        ASSERT_TRUE(built) << path;
        EXPECT_EQ(PathOf(*built), path);
        EXPECT_EQ(GameObjectHelper::FindGameObject(nullptr, path, false, false), built) << path;
    }
}

TEST_F(GameObjectHelperTest, FindsBelowARootAndKeepsOnlyTheTopNode) {
    const Ref<Node> top = GameObjectHelper::FindGameObject(nullptr, "[Kept]/Mid", true, true);
    // The call returns the node of the last segment, Mid, so its parent is [Kept].
    Node& root = *top->parent();
    EXPECT_EQ(GameObjectHelper::FindGameObject(&root, "Mid", false, false), top);
    EXPECT_FALSE(GameObjectHelper::FindGameObject(&root, "./Mid", false, false));
    EXPECT_FALSE(GameObjectHelper::FindGameObject(nullptr, "", true, false));

    // Replacing the scene would drop [Kept] with the rest, had it not been built with the last
    // argument true.
    World::S().OpenScene(std::make_unique<Node>("Next"), SceneMode::Replace);
    EXPECT_EQ(GameObjectHelper::FindGameObject(nullptr, "[Kept]/Mid", false, false), top);
}

}  // namespace
}  // namespace Torvik
