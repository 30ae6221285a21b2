#pragma once

#include <cstdint>

/// The frame's view of the clock, in seconds. Inside a fixed step, `time` and `deltaTime` are that step's.
namespace Platform::Time {

inline constexpr double kFixedStep = 0.02;
/// The most scaled time that one frame can take, so that a stall never snowballs.
inline constexpr double kLongestFrame = 1.0 / 3;

/// Scaled time since the run began.
double time();
float deltaTime();
/// Real time since the run began, at the start of this frame.
double unscaledTime();
float unscaledDeltaTime();
/// Real time since the run began, at this very moment.
double realtimeSinceStartup();
constexpr float fixedDeltaTime() {
    return static_cast<float>(kFixedStep);
}

float timeScale();
/// Takes effect from the next frame. A negative scale counts as 0.
void setTimeScale(float scale);

/// 0 before the first frame.
int frameCount();
/// The fixed steps begun so far.
std::int64_t fixedStepCount();

/// For the engine: reads the clock for a new frame.
void BeginFrame();
/// For the engine: enters the next fixed step that is due, or returns to the frame's own time with false.
bool NextFixedStep();

}  // namespace Platform::Time
