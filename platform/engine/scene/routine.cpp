/*
 * Runs coroutines across frames. Start runs a routine up to its first wait, which await_transform
 * records in the RunningRoutine; a later Resume continues it once the wait is over. A routine that
 * awaits another passes its runner on, so the innermost one is what gets resumed. Ended or stopped
 * routines are merely marked and stay in the list until FreeEnded.
 */
#include "platform/engine/scene/routine.h"

#include <algorithm>

#include "platform/base/diagnostics/log_sink.h"
#include "platform/engine/game_time.h"
#include "platform/engine/scene/behaviour.h"

namespace Platform {

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

// The end is fixed when this is called, not when the result is awaited.
Wait WaitForSeconds(double scaledSeconds) {
    return {Wait::Kind::ScaledTime, Time::time() + scaledSeconds};
}

Wait WaitForSecondsRealtime(double seconds) {
    return {Wait::Kind::RealTime, Time::unscaledTime() + seconds};
}

Wait WaitForEndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Routine WaitUntil(Delegate<bool()> condition) {
    while (condition && !condition()) co_await NextFrame();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    runner->m_Innermost = Handle::from_promise(*this);
    runner->m_Wait = wait;
    runner->m_WaitingSince = Time::frameCount();
    return {};
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    m_Handle.promise().runner = caller.promise().runner;
    m_Handle.promise().caller = caller;
    return m_Handle;
}

void Routine::await_resume() const {
    if (m_Handle.promise().failure) std::rethrow_exception(m_Handle.promise().failure);
}

RunningRoutine::RunningRoutine(Behaviour& owner, Routine routine)
    : m_Owner(owner), m_Routine(std::move(routine)), m_Innermost(m_Routine.m_Handle) {
    m_Routine.m_Handle.promise().runner = this;
}

void RunningRoutine::Resume() {
    m_Innermost.resume();
    // Tests the outermost routine. At its end the coroutine frame is still there, suspended, so
    // its failure can be read below.
    if (!m_Routine.m_Handle.done()) return;
    Stop();
    Guarded([this] { m_Routine.await_resume(); });
}

Ref<RunningRoutine> Routines::Start(Behaviour& owner, Routine routine) {
    RunningRoutine& running = *m_Running.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.Resume();
    return running;
}

void Routines::StopAll(const Behaviour& owner) {
    for (const auto& routine : m_Running) {
        if (routine->m_Owner == &owner) routine->Stop();
    }
}

bool Routines::IsDue(const RunningRoutine& routine, Phase phase) {
    const Wait& wait = routine.m_Wait;
    if (phase == Phase::EndOfFrame) return wait.kind == Wait::Kind::EndOfFrame;
    // A wait begun in frame 10 is over in frame 11 at the earliest, even one of 0 seconds. The
    // end-of-frame phase has no such test, so that wait can end in the frame it began in.
    if (routine.m_WaitingSince == Time::frameCount()) return false;
    switch (wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::ScaledTime: return Time::time() >= wait.until;
        case Wait::Kind::RealTime: return Time::unscaledTime() >= wait.until;
        case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

void Routines::Resume(Phase phase) {
    // The count is taken first: a routine started during the pass has already had its first run in
    // Start and is left for a later pass.
    for (std::size_t i = 0, count = m_Running.size(); i < count; ++i) {
        RunningRoutine& routine = *m_Running[i];
        if (routine.isAlive() && IsDue(routine, phase)) routine.Resume();
    }
}

void Routines::FreeEnded() {
    // Taken out of the list first: the destructor of a routine's local may start or stop routines.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& routine : m_Running) {
        if (!routine->isAlive()) ended.push_back(std::move(routine));
    }
    // The slots moved from are null and go now, before `ended` is destroyed on return.
    std::erase(m_Running, nullptr);
}

}  // namespace Platform
