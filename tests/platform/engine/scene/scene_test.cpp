/*
 * Checks the life of nodes and behaviours: hook order, destruction, transforms, templates, scenes,
 * routines and the instance pool. Probe writes the name of each hook to a list that belongs to the
 * run, and TakeCalls returns and empties it, so each check sees just what happened since the
 * previous one. ReadTree builds a node tree from JSON without waking it, for tests that clone it
 * or open it as a scene. Many tests hold a Ref to a node, which turns empty once the node is
 * destroyed.
 */
#include <nlohmann/json.hpp>

#include "platform/engine/scene/instance_pool.h"
#include "platform/engine/scene/template.h"
#include "platform/engine/scene/world.h"
#include "tests/support/fixtures/engine_test.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Trace {
    std::vector<std::string> calls;
};

std::vector<std::string> TakeCalls() {
    // The exchange empties the list in the same step, so calls are not counted twice.
    return std::exchange(RunLocal<Trace>().calls, {});
}

/// Notes its hooks, and runs `action` inside the one named `actIn`.
struct Probe : Behaviour {
    // Names the members that a template can fill; other keys under "Probe" are errors.
    void Describe(Fields& fields) override { fields("other", other)("numbers", numbers); }
    void Awake() override {
        // Taken down in Awake to show later whether references were already connected at that
        // time.
        otherWasSet = static_cast<bool>(other);
        Note("Awake");
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& hook) {
        // Noted before the action runs, so a hook that throws or destroys its node still leaves
        // its entry.
        RunLocal<Trace>().calls.push_back(hook);
        if (hook == actIn) action();
    }

    Ref<Probe> other;
    std::vector<int> numbers;
    bool otherWasSet = false;
    std::string actIn;
    Action action;
};

std::unique_ptr<Node> ReadTree(std::string_view text) {
    ClassRegistry classes;
    classes.Add<Probe>("Probe");
    // Probe refers to no assets, so the resolver can stay empty.
    return ReadNodeTree(ParseJson(text), classes, {});
}

float Distance(Vector3 a, Vector3 b) {
    return glm::distance(a, b);
}

using SceneTest = Testing::EngineTest;

TEST_F(SceneTest, HooksRunInFrameOrderFromTheFirstActivation) {
    // A frame of 1/24 s is about 0.042 s, room for exactly two fixed steps of 0.02 s, which shows
    // that they repeat within a frame.
    m_FrameRate = 24;
    Node& node = Node::Create("node");
    // Switched off before the behaviour is added, so even Awake has to wait for the activation.
    node.SetActive(false);
    node.Add<Probe>();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre());

    node.SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("Awake", "OnEnable"));
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("Start", "FixedUpdate", "FixedUpdate", "Update", "LateUpdate"));
    node.Destroy();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("OnDisable", "OnDestroy"));
}

TEST_F(SceneTest, ANodeMayDestroyItsParentInAnyOfItsHooks) {
    for (const char* hook :
         {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"}) {
        const Ref<Node> parent = Node::Create("parent");
        const Ref<Node> node = Node::Create("node", parent.get());
        node->SetActive(false);
        Probe& probe = node->Add<Probe>();
        probe.actIn = hook;
        probe.action = [&] { parent->Destroy(); };
        node->SetActive(true);
        RunFrames(3);
        // Most hooks have destroyed the parent, and the node with it, by now. OnDisable and
        // OnDestroy come only with an end, so the node is destroyed here to trigger them.
        if (node) node->Destroy();
        RunFrames();

        EXPECT_FALSE(parent) << hook;
        // Using an emptied Ref throws instead of reaching into freed memory.
        EXPECT_THROW(node->SetActive(true), NullReference);
        // Once, even when the hook asks for the destruction of a parent whose child is already
        // being destroyed.
        EXPECT_THAT(TakeCalls(), testing::Contains("OnDestroy").Times(1)) << hook;
    }
    EXPECT_THAT(m_Log.errors(), ElementsAre());
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    Probe& probe = Node::Create("node").Add<Probe>();
    probe.actIn = "Update";
    probe.action = [] { throw std::runtime_error("derailed"); };
    RunFrames();
    EXPECT_THAT(m_Log.errors(), ElementsAre("derailed"));
    // The same behaviour still gets its LateUpdate, so an exception costs no more than the hook
    // that threw it.
    EXPECT_EQ(TakeCalls().back(), "LateUpdate");
}

TEST_F(SceneTest, ScaledTimeSetsTheFixedStepsAndIsCapped) {
    Time::setTimeScale(2);
    RunSeconds(1);
    // One real second at scale 2 is two scaled seconds, or 100 steps of 0.02 s.
    EXPECT_NEAR(Time::fixedStepCount(), 100, 1);
    m_FrameRate = 0.1;
    RunFrames();
    // The frame lasts 10 s. Scaled time is cut to a third of a second, so a long stall cannot
    // cause a flood of fixed steps, while unscaled time reports the full length.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.f / 3);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 10);
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
    Node& parent = Node::Create("parent");
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalEulerAngles({0, 90, 0});
    parent.setLocalScale(Vector3(2));
    Node& node = Node::Create("node");
    node.setPosition({14, 2, 0});
    node.setEulerAngles({10, 20, 30});

    node.SetParent(&parent);
    // The node lies (4, 2, 0) from its parent. Turning back by 90 degrees puts the 4 on the z
    // axis, and the scale of 2 halves both numbers.
    EXPECT_LT(Distance(node.localPosition(), {0, 1, 2}), 1e-4);
    EXPECT_LT(Distance(node.eulerAngles(), {10, 20, 30}), 1e-3);
    EXPECT_EQ(node.localScale(), Vector3(0.5f));
    parent.setLocalPosition({0, 0, 0});
    EXPECT_LT(Distance(node.position(), {4, 2, 0}), 1e-4);
    // A node under its own child would close a loop, so this is refused.
    EXPECT_THROW(parent.SetParent(&node), std::logic_error);
}

TEST_F(SceneTest, AWorldRotationFollowsEveryChangeAbove) {
    Node& top = Node::Create("top");
    Node& middle = Node::Create("middle");
    Node& node = Node::Create("node");
    middle.SetParent(&top);
    node.SetParent(&middle);
    node.setLocalEulerAngles({0, 30, 0});
    const auto yaw = [&] { return node.eulerAngles().y; };
    // Reading the angle here matters: it makes the node work out its world rotation, which later
    // changes above must then invalidate.
    EXPECT_NEAR(yaw(), 30, 1e-3);
    // A move leaves the matrices stale but the rotations read; the turn after it must still reach the node.
    middle.setLocalPosition({1, 0, 0});
    EXPECT_NEAR(yaw(), 30, 1e-3);
    middle.setLocalEulerAngles({0, 40, 0});
    EXPECT_NEAR(yaw(), 70, 1e-3);
    top.setLocalEulerAngles({0, 20, 0});
    EXPECT_NEAR(yaw(), 90, 1e-3);
    // The world rotation of 90 is kept under the new parent, which turns by 20, so the local one
    // becomes 70. With the parent at 30 the sum is 100.
    node.SetParent(&top);
    top.setLocalEulerAngles({0, 30, 0});
    EXPECT_NEAR(yaw(), 100, 1e-3);
}

TEST_F(SceneTest, ACloneIsWholeAndPointsIntoItselfBeforeItWakes) {
    const auto original = ReadTree(R"({"name": "a", "behaviours": {"Probe": {"other": "b", "numbers": [1, 2]}},
        "children": [{"name": "b", "behaviours": {"Probe": {"other": "/", "enabled": false}}}]})");
    EXPECT_THAT(TakeCalls(), ElementsAre());

    Node& copy = Instantiate(*original);
    const Ref<Probe> a = copy.Get<Probe>();
    const Ref<Probe> b = copy.Find("b")->Get<Probe>();
    // The path "/" names the root of the tree. Both references must lead to nodes of the copy, not
    // of the original, and be set before the first Awake.
    EXPECT_TRUE(a->other == b && b->other == a && a->otherWasSet);
    EXPECT_THAT(a->numbers, ElementsAre(1, 2));
    // The second probe is disabled, so it wakes but gets no OnEnable.
    EXPECT_THAT(TakeCalls(), ElementsAre("Awake", "OnEnable", "Awake"));
}

TEST_F(SceneTest, BadTemplatesAreRefusedWithThePlace) {
    // Each message must contain the path to the faulty node or value, so that whoever edits the
    // data can find it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "a", "behaviours": {"Prob": {}}})", "a: unknown class \"Prob\""},
        {R"({"name": "a", "children": [{"name": "b", "size": 1}]})", "a/b: unknown field \"size\""},
        {R"({"name": "a", "behaviours": {"Probe": {"other": "b"}}})", "a: Probe: other: there is no node \"b\""},
        {R"({"name": "a", "behaviours": {"Probe": {"numbers": [1, "2"]}}})", "numbers.1: expected a whole number"}};
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([source = text] { ReadTree(source); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST_F(SceneTest, OnlyKeptNodesSurviveANewScene) {
    const Ref<Node> plain = Node::Create("plain");
    const Ref<Node> kept = Node::Create("child", &Node::Create("kept"));
    // Keeping a child keeps its parent as well, as the check of the parent's name shows.
    kept->KeepAcrossScenes();
    World::S().OpenScene(ReadTree(R"({"name": "Home", "children": [{"name": "top"}]})"), SceneMode::Replace);
    EXPECT_FALSE(plain);
    EXPECT_EQ(kept->parent()->name(), "kept");
    // The root of the tree becomes the scene itself and gives it its name; its children have no
    // parent node.
    EXPECT_EQ(World::S().FindNode("top")->parent(), nullptr);
    EXPECT_EQ(World::S().activeScene().name(), "Home");
}

// The counter is taken by reference, so it must live as long as the routine can still be resumed.
Routine Count(int& steps) {
    ++steps;
    co_await WaitForSeconds(1);
    ++steps;
}

Routine CountThenDestroy(int& steps, Node& node) {
    co_await Count(steps);
    // Destroying the owner does not cut the current stretch short: the next line still runs, but
    // the routine is not resumed after its next wait.
    node.Destroy();
    ++steps;
    co_await NextFrame();
    ++steps;
}

TEST_F(SceneTest, ARoutineRunsToItsFirstWaitAndEndsWithItsOwner) {
    int steps = 0;
    Node& node = Node::Create("node");
    const Ref<RunningRoutine> routine = node.Add<Probe>().StartRoutine(CountThenDestroy(steps, node));
    EXPECT_EQ(steps, 1);
    RunSeconds(0.9);
    EXPECT_EQ(steps, 1);
    RunSeconds(1);
    // One step before the wait, one after it and one after the destruction; the fourth is never
    // reached.
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(routine);
}

TEST_F(SceneTest, ThePoolReusesInstancesUpToItsCapacity) {
    Node original("spark");
    InstancePool::SetCapacity(original, 2);
    const Ref<Node> first = InstancePool::Spawn(original);
    const Ref<Node> second = InstancePool::Spawn(original);
    // The capacity counts instances in use, and when it is reached Spawn gives an empty result
    // instead of a new node.
    EXPECT_FALSE(InstancePool::Spawn(original));

    InstancePool::Despawn(*first);
    // Returning an instance twice must count once. Otherwise the two spawns below could both
    // succeed, with the same node.
    InstancePool::Despawn(*first);
    EXPECT_FALSE(first->activeInHierarchy());
    EXPECT_EQ(InstancePool::Spawn(original), first);
    EXPECT_FALSE(InstancePool::Spawn(original));
    // An instance destroyed outside the pool frees its place, so spawning works again.
    second->Destroy();
    EXPECT_TRUE(InstancePool::Spawn(original));
}

}  // namespace
}  // namespace Platform
