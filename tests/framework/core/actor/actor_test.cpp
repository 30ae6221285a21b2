/*
 * Builds a module manager on a node named Boss and checks the order in which its modules' hooks
 * run. A Probe adds its letter and a sign for the hook to one string shared through Trace(), and
 * may then run an action that adds or removes modules in the middle of a pass. Play() activates
 * the node, runs frames and takes the string away, so an expectation sees what happened since the
 * last one. The start process at the end writes to the same string through its steps.
 */
#include "framework/core/actor/abstract_module_mgr.h"
#include "framework/core/actor/abstract_start_process.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using testing::ElementsAre;

std::string& Trace() {
    return RunLocal<std::string>();
}

template <char Name, int Order = ComOrderDefine::DEFAULT>
struct Probe final : AbstractModule {
    static constexpr char kName = Name;
    // The length is given because kName is a single char with no terminator; being static, it
    // outlives the returned view.
    std::string_view moduleName() const override { return {&kName, 1}; }
    int comOrder() const override { return Order; }
    void OnComAwake() override { Note('+', onAwake); }
    void OnComStart() override { Note('>', onStart); }
    void OnComUpdate(float) override { Note('.', onUpdate); }
    void OnComDestroy() override { Note('-', {}); }
    void Note(char hook, const Action& then) {
        // Written before the action runs, so whatever the action sets off appears after this
        // hook's own mark.
        Trace() += {Name, hook};
        // Probes without an action call an empty Action here, which therefore has to do nothing,
        // where an empty std::function would throw.
        then();
    }
    Action onAwake, onStart, onUpdate;
};

struct ActorTest : Testing::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        Node& node = Node::Create("Boss");
        // Modules are added while the node is inactive, so no hook runs before Play() and a whole
        // batch wakes together.
        node.SetActive(false);
        actor = node.Add<AbstractModuleMgr>();
    }
    std::string Play() {
        actor->node().SetActive(true);
        RunFrames();
        return std::exchange(Trace(), {});
    }
    Ref<AbstractModuleMgr> actor;
};

TEST_F(ActorTest, HooksRunLastAddedFirstAndUpdatesByOrder) {
    actor->AddCom<Probe<'a'>>();
    actor->AddCom<Probe<'b', 0>>();
    actor->AddCom<Probe<'c', 9999>>();
    // Waking and starting go from the last added to the first. Updates go from the highest order
    // down: 9999, then DEFAULT, then 0.
    EXPECT_EQ(Play(), "c+b+a+c>b>a>c.a.b.");
    actor->AddCom<Probe<'d'>>();
    // The second module of the same type is refused, so "d+" shows up once below. Its order equals
    // a's, and the later added d updates first.
    actor->AddCom<Probe<'d'>>();
    EXPECT_TRUE(m_Log.Has("Already Add Component:Boss"));
    EXPECT_EQ(Play(), "d+d>c.d.a.b.");
    actor->node().Destroy();
    EXPECT_EQ(Trace(), "d-c-b-a-");
}

TEST_F(ActorTest, AComponentAddedByAHookIsWokenAndStartedOnce) {
    auto& first = actor->AddCom<Probe<'a'>>();
    first.onAwake = [&] { actor->AddCom<Probe<'b'>>(); };
    // b is woken inside a's waking, and c is both woken and started inside a's start, yet all
    // three still update in that same frame.
    first.onStart = [&] { actor->AddCom<Probe<'c'>>(); };
    EXPECT_EQ(Play(), "a+b+b>a>c+c>c.b.a.");
}

TEST_F(ActorTest, ARemovedModuleIsNeitherUpdatedNorGivenOut) {
    actor->AddCom<Probe<'a'>>();
    auto& last = actor->AddCom<Probe<'b'>>();
    last.onUpdate = [&] {
        actor->RemoveCom(last);
        // Asking for the base type matches whatever module is left, here a, which is destroyed
        // before its turn to update.
        actor->RemoveCom<AbstractModule>();
        EXPECT_EQ(actor->GetModule("b"), nullptr);
    };
    EXPECT_EQ(Play(), "b+a+b>a>b.b-a-");
    IModule* again = &actor->AddCom<Probe<'a'>>();
    EXPECT_EQ(actor->GetModule("a"), again);
    // A different type with the same module name passes the check by type and is stopped by the
    // check by name.
    actor->AddCom<Probe<'a', 1>>();
    EXPECT_THAT(m_Log.errors(), ElementsAre("ModuleMgr Already Add Module:a"));
}

struct Step final : ExecuteNode {
    void OnBegin() override { Trace() += '('; }
    void OnExecute() override {
        setProgress(1);
        setIsFinish(true);
    }
    void OnEnd() override { Trace() += ')'; }
};

struct Process final : AbstractStartProcess {
    std::string_view moduleName() const override { return "Process"; }
    void InitExechuteContainer() override {
        for (int i = 0; i < 4; ++i) Append(std::make_unique<Step>());
    }
};

TEST_F(ActorTest, TheStartProcessTakesAFrameForEachStepAndRemovesItself) {
    // Activates the node while it has no modules, so the later Play() shows the process alone.
    Play();
    const Ref<Process> process = actor->AddMonoCom<Process>();
    std::vector<float> schedule;
    process->executeContainer()->On_ExecuteScheduleEvent.Add([&](float share) { schedule.push_back(share); });
    process->SetFinishListener([] { Trace() += '!'; });
    // A step that ends lets the next one begin in the same frame: "()(" first, then ")(", ")(" and
    // ")!" over the three frames that follow.
    EXPECT_EQ(Play(), "()(");
    RunFrames(3);
    EXPECT_EQ(Trace(), ")()()!");
    EXPECT_THAT(schedule, ElementsAre(0.25f, 0.5f, 0.75f, 1.f));
    EXPECT_FALSE(process);
    EXPECT_EQ(actor->GetModule("Process"), nullptr);
}

}  // namespace
}  // namespace Torvik
