/*
 * Runs script nodes together or in a row, each reporting its end through its single listener. A
 * group counts the ends down to zero, while a sequence follows the link from the ended node to the
 * next. Both finish through their own FinishCommand, so they can be nested.
 */
#include "framework/core/logic/command_node.h"

#include <typeinfo>

namespace Torvik {
namespace {

/// A class derived from a group has a meaning of its own, which a joined node must not become part of.
bool IsPlainGroup(const CommandNode& command) {
    return typeid(command) == typeid(CommandGroup);
}

}  // namespace

void CommandGroup::Start() {
    const std::size_t count = m_GuideCommandList.size();
    // Set before any node starts, since a node may finish inside its own Start; counting up along
    // the way could finish the group too early.
    m_ComplateCommandCount = count;
    // Whoever hears of an end may destroy the whole script.
    const Ref<CommandGroup> self = this;
    if (count == 0) FinishCommand();
    for (std::size_t i = 0; i < count && self; ++i) {
        m_GuideCommandList[i]->SetCommandNodeEventListener({this, &CommandGroup::OnSubCommondComplate});
        m_GuideCommandList[i]->Start();
    }
}

void CommandGroup::OnSubCommondComplate(CommandNode& /*command*/) {
    // The check for zero keeps a surplus end from wrapping the unsigned count or finishing the
    // group twice.
    if (m_ComplateCommandCount > 0 && --m_ComplateCommandCount == 0) FinishCommand();
}

CommandSequence& CommandSequence::Append(std::unique_ptr<CommandNode> command) {
    command->SetCommandNodeEventListener({this, &CommandSequence::OnSubCommondComplate});
    if (!m_Steps.empty()) m_Steps.back()->setNextCommand(*command);
    m_Steps.push_back(std::move(command));
    return *this;
}

CommandSequence& CommandSequence::Join(std::unique_ptr<CommandNode> command) {
    LastStepAsGroup().Add(std::move(command));
    return *this;
}

CommandGroup& CommandSequence::LastStepAsGroup() {
    if (m_Steps.empty() || !IsPlainGroup(*m_Steps.back())) {
        auto group = std::make_unique<CommandGroup>();
        if (!m_Steps.empty()) {
            // The node now reports to the group, which sets its own listener in Start.
            m_Steps.back()->SetCommandNodeEventListener(nullptr);
            group->Add(std::move(m_Steps.back()));
            m_Steps.pop_back();
        }
        // Append also links the step before to the new group: after `Append(a).Append(b).Join(c)`,
        // a leads to the group of b and c instead of to b.
        Append(std::move(group));
    }
    return static_cast<CommandGroup&>(*m_Steps.back());
}

void CommandSequence::Start() {
    if (m_Steps.empty()) {
        FinishCommand();
    } else {
        m_Steps.front()->Start();
    }
}

void CommandSequence::OnSubCommondComplate(CommandNode& command) {
    // Only the last step has no next one, so its end is the end of the sequence.
    if (const Ref<CommandNode> next = command.nextCommand()) {
        next->Start();
    } else {
        FinishCommand();
    }
}

}  // namespace Torvik
