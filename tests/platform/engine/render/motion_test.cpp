/*
 * Checks what changes over time: particle systems, trails, animation clips and animators. Build
 * reads a node tree from JSON with the engine's classes and puts it into the active scene, so each
 * test describes its setup as game data would. The tests then let simulated time pass and compare
 * particle counts, drawn triangles or the position of the node "Arm" with values worked out from
 * the setup.
 */
#include "platform/engine/render/animation/animation.h"
#include "platform/engine/render/animation/animator.h"
#include "platform/engine/render/effects/particle_system.h"
#include "platform/engine/render/effects/trail_renderer.h"
#include "platform/engine/render/rendering.h"
#include "platform/engine/scene/template.h"
#include "platform/engine/scene/world.h"
#include "tests/support/fixtures/engine_test.h"

namespace Platform {
namespace {

class MotionTest : public Testing::EngineTest {
protected:
    /// Any asset that the JSON names is m_Clip.
    Node& Build(std::string_view json) {
        ClassRegistry classes;
        RegisterEngineClasses(classes);
        // The resolver ignores the name and the accepted type, so "Raise" in the JSON is merely a
        // label.
        const AssetResolver resolver = [this](std::string_view, Fields::Accepts) -> AssetPtr<> { return m_Clip; };
        return World::S().activeScene().Adopt(ReadNodeTree(Json::parse(json), classes, resolver));
    }

    /// Raises "Arm" by 2 in one second.
    AssetPtr<AnimationClip> m_Clip = [] {
        auto clip = std::make_shared<AnimationClip>();
        // No tree in these tests has a node called "Missing", so playing the clip also shows that
        // a track without a target does no harm.
        clip->tracks = {{.path = "Arm", .position = {{0, {0, 0, 0}}, {1, {0, 2, 0}}}}, {.path = "Missing"}};
        return clip;
    }();
};

TEST_F(MotionTest, ParticlesAreBornAsScheduledAtAnyFrameRate) {
    for (const double frameRate : {20, 144}) {
        m_FrameRate = frameRate;
        const auto system = Build(R"({"behaviours": {"ParticleSystem": {
            "startDelay": 0.5, "rate": 10.5, "bursts": [{"count": 5}], "lifetime": 2}}})")
                                .Get<ParticleSystem>();
        RunSeconds(0.4);
        EXPECT_EQ(system->particleCount(), 0);
        RunSeconds(1.4);
        // The burst gives 5 and the rate of 10.5 gives ten whole particles, since emission lasts
        // one second, not the 1.3 s that have passed since the delay. The first ones, born at 0.5
        // s, live until 2.5 s.
        EXPECT_EQ(system->particleCount(), 15);
        RunSeconds(2);
        // At 3.8 s the last particles, born by 1.5 s with a lifetime of 2, are gone, and only then
        // has the system stopped.
        EXPECT_FALSE(system->isPlaying());
    }
}

TEST_F(MotionTest, ParticleCommandsReachTheChildren) {
    Node& root = Build(R"({"behaviours": {"ParticleSystem": {"playOnEnable": false}}, "children": [{"behaviours": {
        "ParticleSystem": {"playOnEnable": false, "loop": true, "prewarm": true, "rate": 100, "maxParticles": 20}}}]})");
    const auto parent = root.Get<ParticleSystem>();
    const auto child = root.child(0).Get<ParticleSystem>();
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    // Prewarming fills the child at once, and the limit of 20 caps what a rate of 100 would give.
    EXPECT_EQ(child->particleCount(), 20);

    child->setEmissionEnabled(false);
    // Long enough for the particles already born to die while no new ones follow.
    RunSeconds(1.1);
    EXPECT_EQ(child->particleCount(), 0);
    child->setEmissionEnabled(true);
    RunSeconds(0.1);
    parent->Stop();
    EXPECT_TRUE(child->isPlaying()) << "its particles live on";
    parent->Clear();
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(MotionTest, ATrailFollowsItsNodeUntilCleared) {
    Build(R"({"position": [0, 0, -10], "behaviours": {"Camera": {}}})");
    Node& node = Build(R"({"behaviours": {"TrailRenderer": {}}})");
    for (int step = 0; step < 4; ++step) {
        node.setPosition({step, 0, 0});
        RunFrames();
    }
    Rendering::S().DrawFrame();
    // Four positions make three segments of two triangles each.
    EXPECT_EQ(Rendering::S().counts().triangles, 6);
    node.Get<TrailRenderer>()->Clear();
    Rendering::S().DrawFrame();
    EXPECT_EQ(Rendering::S().counts().triangles, 0);
}

TEST(AnimationTrack, PassesItsKeysWithoutStoppingOrOvershooting) {
    // A gentle rise is followed by a jump from 1 to 9 within 0.1 s and then a flat stretch, which
    // tempts a smooth curve to overshoot.
    const AnimationTrack track{.position = {{0, Vector3(0)}, {1, Vector3(1)}, {1.1f, Vector3(9)}, {2, Vector3(9)}}};
    const auto at = [&](float time) { return track.Sample(track.position, time).x; };
    EXPECT_FLOAT_EQ(at(1), 1);
    // A straight line would rise by 0.01 here; more than that shows the curve gathering speed
    // through the key instead of halting at it.
    EXPECT_GT(at(1) - at(0.99f), 0.01f);
    // The range reaches beyond the first and last key, so the values held outside them are checked
    // as well.
    for (float time = -1; time < 3; time += 0.01f) ASSERT_LE(at(time), at(time + 0.01f) + 1e-5f) << time;
}

TEST_F(MotionTest, AnAnimationFreezesEndsAndRaisesItsEventOnce) {
    m_Clip->events = {{1, "Done"}};
    Node& root = Build(R"({"behaviours": {"Animation": {"clip": "Raise"}}, "children": [{"name": "Arm"}]})");
    const auto animation = root.Get<Animation>();
    int events = 0;
    animation->onEvent.Add([&](std::string_view) { ++events; });

    // Starts halfway, where "Arm" stands at 1. At speed 0 the pose must still be applied, but not
    // advance.
    animation->Play({}, 0.5f);
    animation->setSpeed(0);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(root.child(0).localPosition().y, 1);
    animation->setSpeed(1);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(root.child(0).localPosition().y, 2);
    EXPECT_FALSE(animation->isPlaying());
    // The event lies at the very end of the clip, where it could easily be missed or raised again
    // in later frames.
    EXPECT_EQ(events, 1);
}

TEST_F(MotionTest, AnAnimatorUsesUpATriggerAndReturnsToRest) {
    Node& root = Build(R"({"children": [{"name": "Arm", "position": [5, 0, 0]}], "behaviours": {"Animator": {
        "parameters": [{"name": "go", "trigger": true}, {"name": "hold"}],
        "states": [{"name": "Idle"}, {"name": "Up", "clip": "Raise", "speed": 2}],
        "transitions": [{"to": "Up", "when": [{"parameter": "go"}]},
            {"from": "Up", "to": "Idle", "when": [{"parameter": "hold", "is": "False"}], "exitTime": 1, "fade": 0.2}]}}})");
    const auto animator = root.Get<Animator>();
    animator->SetTrigger("go");
    // At speed 2 the clip takes 0.5 s, so it is not over yet and the exit time keeps the animator
    // in "Up". Taking the transition has already reset the trigger.
    RunSeconds(0.3);
    EXPECT_EQ(animator->stateName(), "Up");
    EXPECT_FALSE(animator->GetBool("go"));
    animator->SetBool("hold", true);
    RunSeconds(0.5);
    // The clip ended at 0.5 s, but "hold" blocks the way back, so its last pose stays. The clip
    // sets the whole position, hence x is 0 and not 5.
    EXPECT_EQ(root.child(0).localPosition(), Vector3(0, 2, 0));
    animator->SetBool("hold", false);
    RunSeconds(0.1);
    // Halfway through the fade of 0.2 s the height is a blend of 2 and 0.
    EXPECT_NEAR(root.child(0).localPosition().y, 1, 0.2);
    RunSeconds(0.2);
    // "Idle" has no clip, so the node returns to the position it was built with.
    EXPECT_EQ(root.child(0).localPosition(), Vector3(5, 0, 0));
}

}  // namespace
}  // namespace Platform
