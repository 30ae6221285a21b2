#pragma once

#include <cstdint>

/// The shared source of chance: a seed always gives the same draws. It starts from the clock. For the main thread.
namespace Torvik::RandomHelper {

/// The step between two float draws, as a share of the range.
inline constexpr float precisionFactor = 1.f / 65535;

int seed();
void setSeed(int seed);
/// The seed that follows `inputSeed`.
int CalSeed(int inputSeed);

/// From `min` up to but not including `max`. An empty range gives `min`, and moves the seed on like any other.
int Range(int min, int max);
/// The same, but less than 2^31 above `min`.
std::int64_t Range(std::int64_t min, std::int64_t max);
/// Both ends can be drawn.
float Range(float min, float max);

// Drawn from `newSeed`; the shared seed stays as it is.
int Range(int min, int max, int newSeed);
float Range(float min, float max, int newSeed);

}  // namespace Torvik::RandomHelper
