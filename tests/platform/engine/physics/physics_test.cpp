/*
 * Checks trigger contacts, box geometry, raycasts and rigid bodies, with stress on results that do
 * not depend on the frame rate. Runner moves a box round a loop by tweens while a second box
 * chases its recorded trail, and Sensor nodes note who enters them and at which fixed step.
 * RunLoop plays this in a fresh run and returns contacts and trail, which must be equal between
 * rates and time scales.
 */
#include "platform/engine/physics/physics.h"

#include <fmt/format.h>

#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/tween/tween.h"
#include "tests/support/fixtures/engine_test.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using Contacts = std::vector<std::string>;

struct Sensor final : Behaviour {
    explicit Sensor(Delegate<void(Node&)> listener) : onContact(std::move(listener)) {}
    void OnContact(Node& other) override { onContact(other); }
    Delegate<void(Node&)> onContact;
};

Node& MakeBox(std::string name, Vector3 position, bool isTrigger = false) {
    Node& node = Node::Create(std::move(name));
    node.setPosition(position);
    node.Add<BoxCollider>().setIsTrigger(isTrigger);
    return node;
}

/// Runs round a loop on a chain of paired tweens, with a car that is sent after it at every fixed step.
struct Runner final : Behaviour {
    // The loop holds hard cases on purpose: a leg of 0.07 takes 0.0035 s, far less than a fixed
    // step, and the repeated point gives a leg of no duration. The chain must pass both within a
    // step and lose no time.
    static constexpr Vector3 kLoop[] = {{0, 0, 0},        {7.3f, 0, 0}, {7.3f, 0.07f, 0},
                                        {7.3f, 0.07f, 0}, {7, 5.1f, 0}, {0, 5, 0}};

    void Awake() override { Move(); }
    void Move() {
        next = (next + 1) % std::size(kLoop);
        const float duration = glm::distance(node().position(), kLoop[next]) / 20;
        Tweens::Move(node(), kLoop[next], duration);
        // Both tweens of a leg last equally long, and the end of the rotation starts the next leg.
        // Dividing the distance by 20 gives a steady 20 units a second under linear easing.
        Tweens::Rotate(node(), FromEuler({0, 0, 60.f * next}), duration).OnComplete({this, &Runner::Move});
    }
    void FixedUpdate() override {
        trail.push_back(node().position());
        // The car aims at where the head was 10 steps ago: with 12 entries the newest is index 11
        // and the target is index 1.
        if (trail.size() <= 11) return;
        Tweens::Kill(car);
        // Slightly longer than a fixed step, so the tween is still under way when the next step
        // kills it and sends the car on.
        Tweens::Move(car, trail[trail.size() - 11], 1.05f * Time::fixedDeltaTime());
    }

    // Made while the Runner is constructed, so the car exists before Awake starts the first leg.
    Node& car = MakeBox("car", {});
    std::size_t next = 0;
    std::vector<Vector3> trail;
};

class PhysicsTest : public Testing::EngineTest {
protected:
    std::pair<Contacts, std::vector<Vector3>> RunLoop(double frameRate, float timeScale) {
        constexpr std::size_t kSteps = 1000;
        Restart();
        m_FrameRate = frameRate;
        Time::setTimeScale(timeScale);
        Tweens::SetDefaultEase(Ease::Linear);
        Contacts contacts;
        for (const Vector3& place : {Vector3(4, 0, 0), Vector3(7, 3, 0), Vector3(2, 5, 0)}) {
            MakeBox("gate", place, true).Add<Sensor>([&contacts, place](Node& other) {
                const auto step = static_cast<std::size_t>(Time::fixedStepCount());
                // One frame may run several fixed steps and pass the limit. Later contacts are
                // dropped here and the trail is cut below, so that runs at different rates cover
                // the same 1000 steps.
                if (step <= kSteps) contacts.push_back(fmt::format("{} at {} in step {}", other.name(), place.x, step));
            });
        }
        Runner& runner = MakeBox("head", {}).Add<Runner>();
        while (runner.trail.size() < kSteps) RunFrames();
        runner.trail.resize(kSteps);
        return {contacts, runner.trail};
    }
};

TEST_F(PhysicsTest, ATweenChainMakesTheSameContactsAtTheSameStepsAtAnyFrameRate) {
    const auto reference = RunLoop(60, 1);
    // 16 laps of three gates by head and car, and in the last 9.4 units two more for the head and one for the car.
    EXPECT_EQ(reference.first.size(), 16 * 3 * 2 + 3);
    // At 20 frames a second a frame spans 2.5 fixed steps, at 144 about a third of one. The
    // comparison is exact, so even a rounding difference in the trail fails it.
    EXPECT_EQ(RunLoop(20, 1), reference);
    EXPECT_EQ(RunLoop(144, 1), reference);
    EXPECT_EQ(RunLoop(60, 2), reference);
}

TEST_F(PhysicsTest, BothNodesHearOfAnEntryOnce) {
    Contacts contacts;
    const auto note = [&](Node& other) { contacts.push_back(other.name()); };
    Node& gate = MakeBox("gate", {}, true);
    Node& car = MakeBox("car", {0.9f, 0, 0});
    // It overlaps the car, but neither of the two is a trigger, so no contact is expected from
    // that pair.
    MakeBox("solid", {1.5f, 0, 0});
    gate.Add<Sensor>(note);
    car.Add<Sensor>(note);
    RunSeconds(0.1);
    EXPECT_THAT(contacts, ElementsAre("car", "gate"));

    // Switching the car off and on makes its overlap a new entry. The gate's first sensor notes
    // it, the second destroys the gate, and the car then hears nothing of the gate.
    car.SetActive(false);
    car.SetActive(true);
    gate.Add<Sensor>([&](Node&) { gate.Destroy(); });
    RunSeconds(0.1);
    EXPECT_THAT(contacts, ElementsAre("car", "gate", "car"));
    EXPECT_THAT(m_Log.errors(), ElementsAre());
}

TEST_F(PhysicsTest, BoxesTurnAndScaleWithTheirNodes) {
    Node& plank = MakeBox("plank", {});
    plank.setLocalScale({10, 0.2f, 1});
    plank.setEulerAngles({0, 0, 45});
    const OrientedBox& box = plank.Get<BoxCollider>()->worldBox();
    EXPECT_TRUE(box.Overlaps({.center = {3, 3, 0}, .halfSize = Vector3(0.5f)}));
    EXPECT_FALSE(box.Overlaps({.center = {3, -3, 0}, .halfSize = Vector3(0.5f)}));

    MakeBox("near", {-5, 2, 0}, true);
    MakeBox("behind", {-12, 2, 0});
    MakeBox("too far", {30, 2, 0});
    // The direction has length 2, yet distances stay in world units: the near box begins at -5.5,
    // which is 4.5 from the origin. Triggers are hit too.
    const std::vector<RaycastHit> hits = Physics::RaycastAll({-10, 2, 0}, {2, 0, 0}, 20);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_FLOAT_EQ(hits[0].distance, 4.5f);
    // The plank's middle line crosses y = 2 at x = 2; half its thickness, 0.1, measured along the
    // ray at 45 degrees is 0.1414.
    EXPECT_NEAR(hits[1].point.x, 2 - 0.1414, 1e-3);
}

TEST_F(PhysicsTest, ABodyFollowsItsForcesUnlessKinematic) {
    Rigidbody& body = Node::Create("crate").Add<Rigidbody>();
    body.AddForce({2, 0, 0}, ForceMode::Impulse);
    // The impulse gives a speed of 2, and the force of 50 acts for one step of 0.02 s and adds 1.
    // At 3 units a second the body is near x = 3 after a second, while gravity pulls it down by
    // about 5.
    body.AddForce({50, 0, 0});
    RunSeconds(1.01);
    const Vector3 reached = body.node().position();
    EXPECT_NEAR(reached.x, 3, 0.07);
    EXPECT_NEAR(reached.y, -5, 0.25);
    body.setIsKinematic(true);
    RunSeconds(1);
    EXPECT_EQ(body.node().position(), reached);
}

}  // namespace
}  // namespace Platform
