/*
 * Checks that scripts of joined and appended steps run in the right order and finish once. Steps
 * write their letter to a story when they start, and the script's listener adds '!' at its end.
 */
#include "framework/core/logic/command_node.h"

#include <gtest/gtest.h>

namespace Torvik {
namespace {

class CommandNodeTest : public testing::Test {
protected:
    /// A capital finishes inside its start; a small letter waits for Finish.
    std::unique_ptr<CommandNode> Step(char name) {
        struct Named : CommandNode {
            void Start() override { onStart(); }
            Action onStart;
        };
        auto step = std::make_unique<Named>();
        // The script will own the step, so a Ref is kept here for Finish to reach it later.
        m_Steps[name] = *step;
        step->onStart = [this, name] {
            m_Story += name;
            // Capitals come before 'a' in ASCII, so they finish while Start is still running.
            if (name < 'a') Finish(name);
        };
        return step;
    }
    void Finish(char name) { m_Steps.at(name)->FinishCommand(); }
    void Start() {
        m_Script->SetCommandNodeEventListener([this](CommandNode&) {
            m_Story += '!';
            // Destroys the script from within its own notification, so the script must not touch
            // its members after calling the listener.
            m_Script.reset();
        });
        m_Script->Start();
    }

    std::string m_Story;
    std::map<char, Ref<CommandNode>> m_Steps;
    std::unique_ptr<CommandSequence> m_Script = std::make_unique<CommandSequence>();
};

TEST_F(CommandNodeTest, JoinedStepsRunTogetherAlsoAtTheFront) {
    // Makes two groups, a with b and then c with D and E. A group ends with its slowest step, so b
    // alone does not start c, and c holds back the end.
    m_Script->Append(Step('a')).Join(Step('b')).Append(Step('c')).Join(Step('D')).Join(Step('E'));
    Start();
    Finish('b');
    EXPECT_EQ(m_Story, "ab");
    Finish('a');
    EXPECT_EQ(m_Story, "abcDE");
    Finish('c');
    EXPECT_EQ(m_Story, "abcDE!");
}

TEST_F(CommandNodeTest, EmptyAndInstantStepsFinishOnceAndTheEndMayDestroyTheScript) {
    // Join comes first on an empty script, so A has nothing to join and becomes the first step.
    // Empty containers must finish at once or the script would hang.
    m_Script->Join(Step('A')).Append(std::make_unique<CommandSequence>()).Append(std::make_unique<CommandGroup>());
    m_Script->Append(Step('B')).Join(Step('C'));
    Start();
    EXPECT_EQ(m_Story, "ABC!");
}

}  // namespace
}  // namespace Torvik
