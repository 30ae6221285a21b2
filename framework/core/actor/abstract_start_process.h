#pragma once

#include <memory>

#include "framework/core/actor/com.h"
#include "framework/core/actor/execute_node.h"

namespace Torvik {

/// A module that runs the steps of the application's start, and then removes itself. Without steps it never finishes.
class AbstractStartProcess : public AbstractMonoModule {
public:
    void SetFinishListener(Action listener) { m_OnProcessFinish = std::move(listener); }
    /// Null is ignored.
    void Append(std::unique_ptr<ExecuteNode> step);

    /// Null before the first step is appended and after the last has ended.
    [[nodiscard]] ExecuteNodeContainer* executeContainer() const { return m_ExecuteContainer.get(); }
    [[nodiscard]] float totalSchedule() const { return m_ExecuteContainer ? m_ExecuteContainer->totalSchedule() : 0; }

    void OnComStart() override;
    void Update() override;

protected:
    void OnComAwake() override { InitExechuteContainer(); }
    /// Where a subclass appends its steps.
    virtual void InitExechuteContainer() {}
    virtual void OnAllExecuteNodeEnd();

private:
    /// Shared with Update, inside which the process lets go of it.
    std::shared_ptr<ExecuteNodeContainer> m_ExecuteContainer;
    Action m_OnProcessFinish;
};

}  // namespace Torvik
