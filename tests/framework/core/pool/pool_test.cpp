/*
 * Pins down what the pools keep, reset and hand out again, and when the hook of a counter runs.
 * Item counts its resets, which shows when a pool cleared it.
 */
#include "framework/core/pool/list_pool.h"
#include "framework/core/pool/object_pool.h"
#include "framework/core/pool/ref_counter.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using PoolTest = Testing::EngineTest;

struct Item final : Object, ICacheAble {
    void OnCacheReset() override { ++resets; }
    int resets = 0;
};

TEST_F(PoolTest, ReusesTheNewestAndFreesWhatDoesNotFitAFrameLater) {
    auto& pool = ObjectPool<Item>::S();
    pool.setMaxCacheCount(2);
    const Ref<Item> a = pool.Allocate(), b = pool.Allocate(), c = pool.Allocate();
    EXPECT_TRUE(pool.Recycle(a.get()));
    EXPECT_FALSE(pool.Recycle(a.get()));
    EXPECT_TRUE(pool.Recycle(b.get()));
    EXPECT_FALSE(pool.Recycle(c.get()));
    // The second Recycle of a is refused without another reset, while c is reset even though the
    // cache of two is full.
    EXPECT_EQ(a->resets, 1);
    EXPECT_EQ(c->resets, 1);
    RunFrames();
    EXPECT_FALSE(c);
    EXPECT_EQ(pool.Allocate(), b.get());
    { const Pooled<Item> held = pool.Allocate(); }
    EXPECT_EQ(a->resets, 2);
}

TEST_F(PoolTest, Limits) {
    auto& pool = ObjectPool<Item>::S();
    pool.Init(5, 10);
    pool.setMaxCacheCount(0);
    EXPECT_EQ(pool.currentCount(), 5);
    pool.setMaxCacheCount(1);
    pool.setMaxCreateCount(1);
    // One cached item and one newly created item make two; the third request exceeds both limits
    // and gives null.
    EXPECT_TRUE(pool.Allocate());
    EXPECT_TRUE(pool.Allocate());
    EXPECT_FALSE(pool.Allocate());
}

TEST_F(PoolTest, AListComesBackEmptyWithItsRoom) {
    ListPool<int>::Recycle(std::vector<int>(100));
    const std::vector<int> list = ListPool<int>::Allocate();
    EXPECT_TRUE(list.empty());
    EXPECT_GE(list.capacity(), 100U);
}

TEST(RefCounterTest, TheHookRunsOnlyOnTheWayFromOneToZero) {
    struct Counted : RefCounter {
        void OnZeroRef() override { ++zeros; }
        int zeros = 0;
    } counted;
    // The count goes 1, 2, 1, 0, so the hook runs at the fourth step and at neither of the last
    // two.
    for (const int step : {1, 1, -1, -1, -1, 1}) step > 0 ? counted.AddRef() : counted.SubRef();
    EXPECT_EQ(counted.zeros, 1);
}

}  // namespace
}  // namespace Torvik
