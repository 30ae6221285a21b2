/*
 * Waits out the delay by reading the real-time clock once a frame in a routine of the host, then
 * makes the call.
 */
#include "framework/core/time/delayed_call.h"

#include "platform/engine/game_time.h"

namespace Torvik::CustomExtensions {
namespace {

Routine CallAfter(Action call, float delay) {
    const double start = Time::realtimeSinceStartup();
    // Waits before it tests, so a zero or negative delay also leaves one frame in between.
    do {
        co_await NextFrame();
    } while (Time::realtimeSinceStartup() - start < delay);
    call();
}

}  // namespace

Ref<RunningRoutine> CallWithDelay(Behaviour& host, Action call, float delay) {
    return host.StartRoutine(CallAfter(std::move(call), delay));
}

Ref<RunningRoutine> CallWithDelay(Behaviour& host, Ref<RunningRoutine> stopRoutine, Action call, float delay) {
    if (stopRoutine) stopRoutine->Stop();
    return CallWithDelay(host, std::move(call), delay);
}

}  // namespace Torvik::CustomExtensions
