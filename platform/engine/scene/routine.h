#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/core/delegate.h"

namespace Platform {

class Behaviour;
class RunningRoutine;

/// What a routine can `co_await`, besides another Routine.
struct Wait {
    enum class Kind { Frame, ScaledTime, RealTime, EndOfFrame };

    Kind kind = Kind::Frame;
    double until = 0;
};

Wait NextFrame();
Wait WaitForSeconds(double scaledSeconds);
Wait WaitForSecondsRealtime(double seconds);
Wait WaitForEndOfFrame();

/// The return type of a coroutine that runs across frames. It does nothing until a behaviour starts it or another
/// routine awaits it. It outlives the call that made it, so it takes its parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Hands control to the routine that awaits this one.
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(Wait wait);
        Routine&& await_transform(Routine&& inner) { return std::move(inner); }

        RunningRoutine* runner = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    /// An exception in an inner routine passes to the one that awaits it.
    void await_resume() const;

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

/// Ends when a condition holds; it is tested at once and then in every frame.
Routine WaitUntil(Delegate<bool()> condition);

/// A started routine. A Ref to it turns null when it ends or is stopped.
class RunningRoutine final : public Object {
public:
    RunningRoutine(Behaviour& owner, Routine routine);

    void Stop() { Expire(); }

private:
    friend class Routines;
    friend struct Routine::promise_type;

    void Resume();

    Ref<Behaviour> m_Owner;
    Routine m_Routine;
    std::coroutine_handle<> m_Innermost;
    Wait m_Wait;
    int m_WaitingSince = 0;
};

/// Runs the routines of all behaviours.
class Routines {
public:
    enum class Phase { Update, EndOfFrame };

    Ref<RunningRoutine> Start(Behaviour& owner, Routine routine);
    void StopAll(const Behaviour& owner);
    void Resume(Phase phase);
    void FreeEnded();

private:
    static bool IsDue(const RunningRoutine& routine, Phase phase);

    std::vector<std::unique_ptr<RunningRoutine>> m_Running;
};

}  // namespace Platform
