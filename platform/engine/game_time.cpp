/*
 * Keeps the run's clocks: real time, scaled time and a count of fixed steps. BeginFrame moves the
 * first two on once a frame; NextFixedStep is then called until it answers false, to let the steps
 * catch up with scaled time.
 */
#include "platform/engine/game_time.h"

#include <algorithm>

#include "platform/base/core/run_local.h"
#include "platform/base/time/clock.h"

namespace Platform::Time {
namespace {

struct FrameClock {
    double start = Clock::realTime();
    double real = 0;
    double realDelta = 0;
    double scaled = 0;
    double scaledDelta = 0;
    float scale = 1;
    int frames = 0;
    std::int64_t steps = 0;
    bool inStep = false;
};

FrameClock& State() {
    return RunLocal<FrameClock>();
}

double TimeOfStep(std::int64_t step) {
    return static_cast<double>(step) * kFixedStep;
}

}  // namespace

double time() {
    // During a fixed step, callers see the step's own time, not the frame's.
    return State().inStep ? TimeOfStep(State().steps) : State().scaled;
}

float deltaTime() {
    return static_cast<float>(State().inStep ? kFixedStep : State().scaledDelta);
}

double unscaledTime() {
    return State().real;
}

float unscaledDeltaTime() {
    return static_cast<float>(State().realDelta);
}

double realtimeSinceStartup() {
    // Read first, since the first use of the state sets the start; the clock read before it could
    // give a negative time.
    const double start = State().start;
    return Clock::realTime() - start;
}

float timeScale() {
    return State().scale;
}

void setTimeScale(float scale) {
    State().scale = std::max(0.f, scale);
}

int frameCount() {
    return State().frames;
}

std::int64_t fixedStepCount() {
    return State().steps;
}

void BeginFrame() {
    FrameClock& state = State();
    const double now = realtimeSinceStartup();
    state.realDelta = now - state.real;
    state.real = now;
    // The cap holds for scaled time only, and so limits how many fixed steps follow a long stall.
    state.scaledDelta = std::min(state.realDelta * state.scale, kLongestFrame);
    state.scaled += state.scaledDelta;
    // Unsigned, since a run may last longer than an int of frames.
    state.frames = static_cast<int>(static_cast<unsigned>(state.frames) + 1);
}

bool NextFixedStep() {
    FrameClock& state = State();
    // Were the step 0.02 and scaled time 0.05, two steps would run and 0.01 carry over. The final
    // false also ends step time.
    state.inStep = TimeOfStep(state.steps + 1) <= state.scaled;
    if (state.inStep) ++state.steps;
    return state.inStep;
}

}  // namespace Platform::Time
