/*
 * Checks the state machine by letting its states write the story: '+' on entering, '.' on running
 * and '-' on leaving. The entity handed to the states is the story string itself, so the order of
 * the calls can be read from it directly. UseFactory starts each case afresh with a factory that
 * either reuses or recreates its states.
 */
#include "framework/core/logic/fsm_state_machine.h"

#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

/// Its entity is the story of what has happened.
struct Told : FSMState<std::string> {
    explicit Told(std::string text) : name(std::move(text)) {}

    std::string_view stateName() const override { return name; }
    void Enter(std::string& story) override { story += "+" + name; }
    void Execute(std::string& story, float) override { story += "." + name; }
    void Exit(std::string& story) override { story += "-" + name; }

    std::string name;
};

class FSMStateMachineTest : public Testing::EngineTest {
protected:
    void UseFactory(bool alwaysCreate) {
        m_Story.clear();
        // The story is already cleared, and the expected ones do not start with "-a", so the reset
        // has to drop the current state without calling its Exit.
        m_Machine.ResetStateMachine(m_Story, std::make_shared<FSMStateFactory<std::string>>(alwaysCreate));
        AddCreator(1, "a");
        AddCreator(2, "b");
    }
    void AddCreator(int key, const char* name) {
        m_Machine.stateFactory()->RegisterCreator(key, [name] { return std::make_shared<Told>(name); });
    }

    // Declared before the machine, which is constructed from it.
    std::string m_Story;
    FSMStateMachine<std::string> m_Machine{m_Story};
};

TEST_F(FSMStateMachineTest, ChangesRevertsAndRunsTheGlobalStateFirst) {
    UseFactory(false);
    m_Machine.SetCurrentStateByID(1);
    m_Machine.SetCurrentStateByID(2);
    m_Machine.RevertToPreviousState();
    // Reverting also makes the state just left the previous one, so a second revert goes back to
    // b.
    m_Machine.RevertToPreviousState();
    EXPECT_EQ(std::exchange(m_Story, {}), "+a-a+b-b+a-a+b");

    m_Machine.SetGlobalStateByID(1);
    // Unlike a current state, a global state set again is left and entered anew: "+a-a+a".
    m_Machine.SetGlobalStateByID(1);
    m_Machine.UpdateState(1);
    m_Machine.setIsRunning(false);
    // While the machine is not running, an update reaches neither state.
    m_Machine.UpdateState(1);
    // Null is accepted: b is left and nothing is entered.
    m_Machine.SetCurrentState(nullptr);
    EXPECT_EQ(m_Story, "+a-a+a.a.b-b");
}

TEST_F(FSMStateMachineTest, TheFactoryCachesOrCreatesAndKeepsAKeysFirstCreator) {
    // With caching, asking for key 1 again gives the same object and the change is refused. With a
    // new object each time, a is left and entered again.
    for (const auto& [alwaysCreate, story] : {std::pair(false, "+a"), std::pair(true, "+a-a+a")}) {
        UseFactory(alwaysCreate);
        // Key 1 already has a creator, so this one is refused and "second" never shows in the
        // story.
        AddCreator(1, "second");
        for (const int key : {1, 1, 9}) m_Machine.SetCurrentStateByID(key);
        EXPECT_EQ(m_Story, story);
    }
    // Key 9 leaves two different messages per round, but only two of all the messages count as
    // errors.
    EXPECT_EQ(m_Log.errors().size(), 2U);
    EXPECT_EQ(m_Log.Count("Change To SameState!"), 1);
    EXPECT_EQ(m_Log.Count("Not Find State Creator For: 9"), 2);
    EXPECT_EQ(m_Log.Count("Not Find State By ID:9"), 2);
}

}  // namespace
}  // namespace Torvik
