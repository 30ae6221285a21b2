#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/base/core/signals.h"

namespace Torvik {

/// One step of a process. It is executed once in each frame until it has set isFinish.
class ExecuteNode : public Object {
public:
    /// From 0 to 1.
    [[nodiscard]] virtual float progress() const { return m_Progress; }
    virtual void setProgress(float progress) { m_Progress = progress; }
    [[nodiscard]] virtual std::string tips() const { return m_Tips; }
    virtual void setTips(std::string tips) { m_Tips = std::move(tips); }
    [[nodiscard]] bool isFinish() const { return m_IsFinish; }
    void setIsFinish(bool finished) { m_IsFinish = finished; }

    virtual void OnBegin() {}
    virtual void OnExecute() {}
    virtual void OnEnd() {}

private:
    std::string m_Tips = "Default";
    float m_Progress = 0;
    bool m_IsFinish = false;
};

/// Runs its steps one after another, each for at least one Update.
class ExecuteNodeContainer {
public:
    /// Null is ignored.
    void Append(std::unique_ptr<ExecuteNode> item);
    void Start();
    void Update();
    void MoveToNextUpdateFunc();

    /// The progress of the whole, from 0 to 1.
    [[nodiscard]] float totalSchedule() const { return m_TotalSchedule; }
    [[nodiscard]] Ref<ExecuteNode> currentNode() const { return m_CurrentNode; }

    Signal<float> On_ExecuteScheduleEvent;
    Signal<const std::string&> On_ExecuteTipsEvent;
    Signal<> On_ExecuteContainerBeginEvent;
    /// Loses its listeners as it is emitted.
    Signal<> On_ExecuteContainerEndEvent;

private:
    std::vector<std::unique_ptr<ExecuteNode>> m_NodeList;
    int m_CurrentIndex = -1;
    Ref<ExecuteNode> m_CurrentNode;
    float m_TotalSchedule = 0;
};

}  // namespace Torvik
