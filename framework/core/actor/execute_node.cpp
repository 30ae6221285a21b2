/*
 * Steps through a list of nodes, calling OnBegin, OnExecute and OnEnd on each and signalling the
 * progress of the whole.
 */
#include "framework/core/actor/execute_node.h"

namespace Torvik {

void ExecuteNodeContainer::Append(std::unique_ptr<ExecuteNode> item) {
    if (item) m_NodeList.push_back(std::move(item));
}

void ExecuteNodeContainer::Start() {
    m_CurrentIndex = -1;
    MoveToNextUpdateFunc();
}

void ExecuteNodeContainer::Update() {
    const Ref<ExecuteNode> step = m_CurrentNode;
    if (!step) return;
    step->OnExecute();

    const auto count = static_cast<float>(m_NodeList.size());
    // With four steps, the second (index 1) at half gives 0.5 / 4 + 1 / 4 = 0.375.
    m_TotalSchedule = step->progress() / count + static_cast<float>(m_CurrentIndex) / count;
    On_ExecuteScheduleEvent(m_TotalSchedule);

    if (step->isFinish()) MoveToNextUpdateFunc();
}

void ExecuteNodeContainer::MoveToNextUpdateFunc() {
    if (m_CurrentNode) m_CurrentNode->OnEnd();

    if (++m_CurrentIndex >= std::ssize(m_NodeList)) {
        m_TotalSchedule = 1;
        m_CurrentNode = nullptr;
        // Moved out before it is emitted, so a listener may start the container again without
        // being called twice.
        std::exchange(On_ExecuteContainerEndEvent, {})();
        return;
    }

    m_CurrentNode = m_NodeList[m_CurrentIndex].get();
    m_CurrentNode->OnBegin();
    if (m_CurrentIndex == 0) On_ExecuteContainerBeginEvent();
    On_ExecuteTipsEvent(m_CurrentNode->tips());
}

}  // namespace Torvik
