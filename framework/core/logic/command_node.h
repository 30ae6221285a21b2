#pragma once

#include <memory>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/base/core/delegate.h"

namespace Torvik {

/// A step of a script: it begins in Start, and calls FinishCommand there or at any later time.
class CommandNode : public Object {
public:
    using CommandNodeEvent = Delegate<void(CommandNode& command)>;

    [[nodiscard]] Ref<CommandNode> nextCommand() const { return m_NextCommand; }
    void setNextCommand(Ref<CommandNode> next) { m_NextCommand = next; }
    /// A group or a sequence that takes the node puts its own in place of this.
    void SetCommandNodeEventListener(CommandNodeEvent listener) { m_OnCommandComplate = std::move(listener); }

    virtual void Start() {}
    virtual void FinishCommand() { m_OnCommandComplate(*this); }

private:
    CommandNodeEvent m_OnCommandComplate;
    Ref<CommandNode> m_NextCommand;
};

/// Starts all its nodes at once, and finishes with the last of them.
class CommandGroup : public CommandNode {
public:
    void Add(std::unique_ptr<CommandNode> command) { m_GuideCommandList.push_back(std::move(command)); }
    void Start() override;

private:
    void OnSubCommondComplate(CommandNode& command);

    std::vector<std::unique_ptr<CommandNode>> m_GuideCommandList;
    std::size_t m_ComplateCommandCount = 0;
};

/// Runs its nodes one after another: `Append(a).Join(b).Append(c)` runs a and b together, then c.
class CommandSequence : public CommandNode {
public:
    CommandSequence& Append(std::unique_ptr<CommandNode> command);
    /// Runs it together with the last step.
    CommandSequence& Join(std::unique_ptr<CommandNode> command);
    void Start() override;

private:
    void OnSubCommondComplate(CommandNode& command);
    /// Makes a plain group of the last step, if it is none.
    CommandGroup& LastStepAsGroup();

    std::vector<std::unique_ptr<CommandNode>> m_Steps;
};

}  // namespace Torvik
