/*
 * Drives the container of start steps from the engine's Update and ends the process when the last
 * step has ended.
 */
#include "framework/core/actor/abstract_start_process.h"

#include "framework/core/actor/abstract_actor.h"
#include "framework/core/log/log.h"

namespace Torvik {

void AbstractStartProcess::Append(std::unique_ptr<ExecuteNode> step) {
    if (!step) return;
    if (!m_ExecuteContainer) m_ExecuteContainer = std::make_shared<ExecuteNodeContainer>();
    m_ExecuteContainer->Append(std::move(step));
}

void AbstractStartProcess::OnComStart() {
    if (!m_ExecuteContainer) return;
    m_ExecuteContainer->On_ExecuteContainerEndEvent.Add({this, &AbstractStartProcess::OnAllExecuteNodeEnd});
    m_ExecuteContainer->Start();
}

void AbstractStartProcess::Update() {
    // The local copy keeps the container alive while OnAllExecuteNodeEnd resets the member.
    if (const auto running = m_ExecuteContainer) running->Update();
}

void AbstractStartProcess::OnAllExecuteNodeEnd() {
    Log::i("#BaseStartProcess: OnAllExecuteNodeEnd");
    // The listener still reads totalSchedule() as 1; after the reset it is 0.
    m_OnProcessFinish();
    m_ExecuteContainer.reset();
    if (const Ref<AbstractActor> owner = actor()) owner->RemoveCom(*this);
}

}  // namespace Torvik
