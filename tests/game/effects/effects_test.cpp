/*
 * Plays pooled particle effects and follows them from the start over the fade to their return to
 * the pool, then checks drawing order. The fixture sets up resources before the effect control,
 * and the effect tests share one looping flame whose controller is handed out again after use.
 */
#include "framework/res/res_mgr.h"
#include "game/effects/effect_control.h"
#include "game/effects/particle_mgr.h"
#include "game/effects/pos_renderer_sorter.h"
#include "game/effects/sprite_load_mgr.h"
#include "tests/support/fixtures/engine_test.h"

namespace Meridel::Game {
namespace {

class EffectsTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResMgr::S().InitResMgr();
        EffectControl::S().InitEffectControl();
    }

    static Ref<ParticleCtrller> PlayFlame() { return EffectControl::S().PlayPosEffect("TestFlame", {1, 2, 3}, true); }
};

TEST_F(EffectsTest, ALoopingEffectDiesAwayAndLoopsAgainAtItsNextUse) {
    const Ref<ParticleCtrller> flame = PlayFlame();
    const Ref<ParticleSystem> particles = flame->node().Get<ParticleSystem>();
    int endings = 0;
    flame->overCallback = [&] { ++endings; };
    flame->SetAllLayers(10);
    EXPECT_LT(glm::distance(flame->node().position(), {1, 2, 3}), 1e-2);
    // The result is 13 and not 10, so the number passed in serves as a base for the effect's own
    // order.
    EXPECT_EQ(particles->sortingOrder(), 13);

    RunSeconds(2.4);
    EXPECT_TRUE(particles->emissionEnabled());
    RunSeconds(0.2);
    // Emission has stopped by 2.6 seconds, but the particles already in the air must die first;
    // the node is switched off and the callback called only after that.
    EXPECT_TRUE(!particles->emissionEnabled() && endings == 0);
    RunSeconds(2.2);
    EXPECT_TRUE(!flame->node().activeSelf() && endings == 1);

    // The pool hands out the same controller. Emission was switched off at the end of its last
    // use, so the particle count below proves that it was switched on again.
    EXPECT_EQ(PlayFlame(), flame);
    RunSeconds(2);
    EXPECT_GT(particles->particleCount(), 12);
}

TEST_F(EffectsTest, AnEndlessEffectToldToFadeOutReturnsToItsPool) {
    const Ref<ParticleCtrller> flame = PlayFlame();
    // Without the time limit the flame outlasts the 10 seconds, and it takes an explicit request
    // to end it. The node stays active while the last particles fade.
    flame->SetMaxTimeUseless(false);
    RunSeconds(10);
    flame->DestroyEffectGradually();
    EXPECT_TRUE(flame->node().activeSelf());
    RunSeconds(2.2);
    EXPECT_FALSE(flame->node().activeSelf());
}

TEST_F(EffectsTest, MissingAndExhaustedEffectsGiveNothing) {
    // The pool holds one flame. While the first is in use a second request gets an empty Ref, so
    // callers have to check the result.
    EffectControl::S().PreLoadWithPool("TestFlame", 1);
    EXPECT_TRUE(PlayFlame());
    EXPECT_FALSE(PlayFlame());
    EXPECT_FALSE(EffectControl::S().GetEffPrefab("Nothing"));
    EXPECT_TRUE(m_Log.Has("Nothing not found"));
    EXPECT_FALSE(SpriteLoadMgr::S().GetSprite("TestFlame", "Spark"));
}

TEST_F(EffectsTest, TheSorterOrdersByHeightAndLeavesParticlesAlone) {
    Node& node = Node::Create("torch");
    node.setPosition({0, 1.234f, 0});
    const auto& sprite = node.Add<SpriteRenderer>();
    const auto& particles = Node::Create("flame", &node).Add<ParticleSystem>();
    ParticleMgr::S().SetRenderSortingLayer(node, 7, true);
    node.Add<PosRendererSorter>();
    RunFrames();
    // The order falls as the node stands higher: -3123 fits a base of 3000 plus 123 for the height
    // of 1.234. The child's particles keep the 7 set before.
    EXPECT_EQ(sprite.sortingOrder(), -3123);
    EXPECT_EQ(particles.sortingOrder(), 7);
}

}  // namespace
}  // namespace Meridel::Game
