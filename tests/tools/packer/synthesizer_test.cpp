/*
 * Renders short recipes with Synthesize and measures the samples themselves: pitch by counting
 * zero crossings, volume by the largest sample, and clicks by how the ends meet silence or, in a
 * loop, each other.
 */
#include "tools/packer/sound/synthesizer.h"

#include <gtest/gtest.h>

namespace Packer {
namespace {

constexpr int kRate = 44100;

/// In hertz, over the half second that begins at `start`.
int PitchAt(const std::vector<float>& samples, double start) {
    int rises = 0;
    const auto first = static_cast<std::size_t>(start * kRate);
    // A wave rises through zero once a cycle, so half a second of 440 Hz gives about 220 rises.
    // Doubling makes the result even, which is why the tests allow 2 Hz either way.
    for (std::size_t i = first; i < first + kRate / 2; ++i) rises += samples.at(i) < 0 && samples.at(i + 1) >= 0;
    return 2 * rises;
}

TEST(Synthesizer, NotesComeAtTheirTimeAndPitchInEveryWave) {
    for (const std::string wave : {"sine", "triangle", "square", "saw"}) {
        const std::vector<float> samples = Synthesize(
            Recipe::Parse(R"({"tempo": 120, "volume": 0.5, "voices": [{"notes": "A4:2 | - Bb2:2 1000:2", "wave": ")" +
                          wave + "\"}]}"));
        EXPECT_NEAR(PitchAt(samples, 0.1), 440, 2) << wave;
        // At tempo 120 a beat lasts half a second, so the rest spans 1 to 1.5 s and this sample
        // lies in its middle.
        EXPECT_EQ(samples.at(kRate * 5 / 4), 0);
        EXPECT_NEAR(PitchAt(samples, 1.6), 116.5, 2) << wave;
        EXPECT_NEAR(PitchAt(samples, 2.6), 1000, 2) << wave;
        EXPECT_NEAR(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.5, 0.001);
        EXPECT_NEAR(samples.front(), 0, 0.001);
        EXPECT_NEAR(samples.back(), 0, 0.002);
    }
}

TEST(Synthesizer, ALoopRingsOnAcrossItsJoint) {
    const std::vector<float> samples = Synthesize(Recipe::Parse(R"({"loop": true, "reverb": 0.3,
        "echo": {"delay": 0.3, "feedback": 0.4}, "voices": [{"notes": "- C3", "step": 0.5, "release": 0.4}]})"));
    ASSERT_EQ(samples.size(), kRate);
    const auto loudest = [](std::span<const float> part) { return std::ranges::max(part); };
    EXPECT_GT(loudest(std::span(samples).first(400)), 0.8 * loudest(std::span(samples).last(400)));
    // A line through the last two samples must run on into the first.
    EXPECT_NEAR(samples.front(), 2 * samples.back() - samples[kRate - 2], 0.001);
}

}  // namespace
}  // namespace Packer
