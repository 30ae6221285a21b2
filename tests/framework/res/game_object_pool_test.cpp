/*
 * Checks that a pool hands out just the objects it made at the start, takes them back up to its
 * limit, and is found by name in the manager. A Ref turns false once its node is destroyed, which
 * is how the tests tell a cached object from a deleted one.
 */
#include "framework/res/pool/game_object_pool_mgr.h"
#include "platform/engine/scene/template.h"
#include "tests/framework/res/res_fixture.h"

namespace Torvik {
namespace {

// Adds up the resets of all pooled objects in one counter for the test.
struct ResetCounter final : PoolObjectComponent {
    void OnReset2Cache() override { ++RunLocal<int>(); }
};

class GameObjectPoolTest : public ResFixture {
protected:
    static GameObjectPool MakePool(int maxCount, int initCount) {
        Node& prefab = Node::Create("Prefab");
        prefab.Add<ResetCounter>();
        return GameObjectPoolMgr::S().CreatePool("Toast", prefab, maxCount, initCount);
    }
};

TEST_F(GameObjectPoolTest, ServesOnlyWhatItMadeUpFront) {
    GameObjectPool pool = MakePool(-1, 2);
    const Ref<Node> first = pool.Allocate();
    first->SetParent(nullptr);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_TRUE(pool.Allocate());
    EXPECT_FALSE(pool.Allocate());

    pool.Recycle(first);
    EXPECT_FALSE(first->activeInHierarchy());
    EXPECT_EQ(pool.Allocate(), first);
    // Two resets come from filling the pool and one from Recycle; Allocate adds none.
    EXPECT_EQ(RunLocal<int>(), 3);
}

TEST_F(GameObjectPoolTest, LimitCutsTheCacheUnlessItMeansNoLimit) {
    GameObjectPool pool = MakePool(3, 5);
    for (const int none : {0, -1}) {
        pool.setMaxCacheCount(none);
        EXPECT_EQ(pool.currentCount(), 3);
    }

    const Ref<Node> out = pool.Allocate();
    pool.setMaxCacheCount(1);
    EXPECT_EQ(pool.currentCount(), 1);
    pool.Recycle(out);
    EXPECT_FALSE(out);
    // The limit of 3 cuts the five asked for, which gives 3 resets. Recycle adds the fourth,
    // although the cache is full and the object is then destroyed.
    EXPECT_EQ(RunLocal<int>(), 4);
}

TEST_F(GameObjectPoolTest, GroupFindsPoolsByName) {
    GameObjectPoolMgr& pools = GameObjectPoolMgr::S();
    const Ref<Node> inScene = Node::Create("Prefab");
    pools.AddPool("Crates", m_Loader->LoadSync<Template>("ResCrate")->root(), 0, 1);
    pools.AddPool("Crates", inScene, 0, 5);
    pools.AddPool("Others", inScene, 0, 1);
    EXPECT_TRUE(m_Log.Has("Already Init GameObjectPool:Crates"));

    const Ref<Node> crate = pools.Allocate("Crates");
    // The second AddPool for Crates, with five objects, was ignored, so the first one's single
    // crate is all there is.
    EXPECT_FALSE(pools.Allocate("Crates"));
    pools.Recycle(crate);
    EXPECT_EQ(pools.Allocate("Crates"), crate);
    pools.Recycle(crate);

    pools.RemoveAllPool(true);
    EXPECT_FALSE(crate);
    EXPECT_FALSE(inScene);
    EXPECT_EQ(pools.node().childCount(), 0);
    EXPECT_FALSE(pools.Allocate("Crates"));
    EXPECT_THAT(m_Log.errors(), ElementsAre("Allocate Not Find Pool:Crates"));
}

}  // namespace
}  // namespace Torvik
