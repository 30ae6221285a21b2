/*
 * Draws numbers from a linear congruential generator. The draws without a seed argument step the
 * shared state and map the new state onto the range; those with `newSeed` take the same step from
 * the argument. Range(a, b, s) therefore equals what Range(a, b) gives right after setSeed(s).
 */
#include "framework/core/util/random_helper.h"

#include <algorithm>

#include "framework/core/prelude.h"
#include "platform/base/core/run_local.h"
#include "platform/base/time/clock.h"

namespace Torvik::RandomHelper {
namespace {

int& SharedSeed() {
    struct Seed {
        int value = static_cast<int>(Clock::now().ticks());
    };
    return RunLocal<Seed>().value;
}

int Advance() {
    return SharedSeed() = CalSeed(SharedSeed());
}

std::int64_t DrawInteger(std::int64_t min, std::int64_t max, int state) {
    if (max <= min) return min;
    // The shift copies the sign, so the top bit cancels.
    const auto bits = static_cast<std::uint64_t>(state ^ (state >> 15));
    // Subtracting as unsigned keeps the width right even where max - min would overflow the signed
    // type.
    const std::uint64_t width = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    // Bits of 17 in the range 5 to 15 leave 7 after division by 10, which gives 12.
    return min + static_cast<std::int64_t>(bits % width);
}

float DrawFloat(float min, float max, int state) {
    if (max <= min) return min;
    // The upper 16 bits give 0 to 65535, so the share of the range runs from 0 to 1. Rounding
    // could pass `max`, hence the cap below.
    const auto bits = static_cast<float>(static_cast<std::uint32_t>(state) >> 16);
    return std::min(max, min + (max - min) * (precisionFactor * bits));
}

}  // namespace

int seed() {
    return SharedSeed();
}

void setSeed(int seed) {
    SharedSeed() = seed;
}

int CalSeed(int inputSeed) {
    // Unsigned arithmetic wraps on overflow, which would be undefined for int. A seed of 1 gives
    // 2745024.
    return static_cast<int>(static_cast<std::uint32_t>(inputSeed) * 214013U + 2531011U);
}

int Range(int min, int max) {
    return static_cast<int>(DrawInteger(min, max, Advance()));
}

std::int64_t Range(std::int64_t min, std::int64_t max) {
    return DrawInteger(min, max, Advance());
}

float Range(float min, float max) {
    return DrawFloat(min, max, Advance());
}

int Range(int min, int max, int newSeed) {
    return static_cast<int>(DrawInteger(min, max, CalSeed(newSeed)));
}

float Range(float min, float max, int newSeed) {
    return DrawFloat(min, max, CalSeed(newSeed));
}

}  // namespace Torvik::RandomHelper
