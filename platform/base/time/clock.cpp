/*
 * Tells the time either from the system or, between Drive and Release, from a clock that moves
 * only when told to. One state under one mutex holds the mode and the driven time. Readers take a
 * copy of it and calculate from that, so a change made meanwhile cannot mix old and new fields.
 */
#include "platform/base/time/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace Platform::Clock {
namespace {

using Steady = std::chrono::steady_clock;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
using Seconds = std::chrono::duration<double>;

struct State {
    Steady::time_point start = Steady::now();
    bool driven = false;
    std::chrono::nanoseconds drivenTime{};
    /// The local time that goes with a driven time of 0.
    DateTime drivenOrigin;
    TimeSpan drivenUtcOffset;

    [[nodiscard]] TimeSpan drivenSpan() const { return TimeSpan(std::chrono::round<Ticks>(drivenTime).count()); }
    [[nodiscard]] DateTime drivenNow() const { return drivenOrigin + drivenSpan(); }
};

// Not run-local: threads read the clock until the last of them is joined.
std::mutex s_Mutex;
State s_State;

State Snapshot() {
    const std::lock_guard lock(s_Mutex);
    return s_State;
}

DateTime SystemUtc() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

// The offset in force at this moment, with daylight saving time included.
TimeSpan SystemUtcOffset() {
    const std::time_t moment = std::time(nullptr);
    std::tm local{};
    localtime_r(&moment, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

}  // namespace

double realTime() {
    const State state = Snapshot();
    return Seconds(state.driven ? state.drivenTime : Steady::now() - state.start).count();
}

DateTime now() {
    const State state = Snapshot();
    return state.driven ? state.drivenNow() : SystemUtc() + SystemUtcOffset();
}

DateTime utcNow() {
    const State state = Snapshot();
    return state.driven ? state.drivenNow() - state.drivenUtcOffset : SystemUtc();
}

TimeSpan utcOffset() {
    const State state = Snapshot();
    return state.driven ? state.drivenUtcOffset : SystemUtcOffset();
}

void Drive(DateTime localStart, TimeSpan offsetFromUtc) {
    const std::lock_guard lock(s_Mutex);
    // Fields not named here take their defaults, so the driven time starts again from 0.
    s_State = {.driven = true, .drivenOrigin = localStart, .drivenUtcOffset = offsetFromUtc};
}

void Advance(double seconds) {
    const std::lock_guard lock(s_Mutex);
    // Summed in whole nanoseconds, so that small steps do not get lost in a large total. Without
    // Drive no reader sees it, and Drive starts over.
    s_State.drivenTime += std::chrono::round<std::chrono::nanoseconds>(Seconds(seconds));
}

void SetWallClock(DateTime local) {
    const std::lock_guard lock(s_Mutex);
    // Moves the origin and leaves realTime alone: with 10 seconds driven, setting 12:00:00 puts
    // the origin at 11:59:50.
    s_State.drivenOrigin = local - s_State.drivenSpan();
}

void Release() {
    const std::lock_guard lock(s_Mutex);
    // The new state takes a new start as well, so realTime counts from 0 again.
    s_State = {};
}

bool isDriven() {
    return Snapshot().driven;
}

}  // namespace Platform::Clock
