/*
 * Renders a recipe to mono samples. Synthesize takes the length from the latest start among the
 * voices' last notes, plus the time the sound may ring. Play then adds a voice's notes to a track
 * of that full length, which is filtered and mixed in. Echo follows, then reverb fed by the echoed
 * sound, then the folding of a loop; levelling comes after these because each of them changes the
 * peak.
 */
#include "tools/packer/sound/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

#include "platform/base/values/json_fields.h"

namespace Packer {
namespace {

using Samples = std::vector<float>;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLongestSeconds = 600;
constexpr double kReverbSeconds = 1.8;
/// The share of its level at which a sound has died away: -60 dB.
constexpr double kSilence = 0.001;

// Rounds to the nearest sample. The limit is checked here, before a buffer of that size is made.
std::size_t CountOf(double seconds, double rate) {
    if (seconds > kLongestSeconds) throw DataError("the sound is longer than ten minutes");
    return static_cast<std::size_t>(std::llround(seconds * rate));
}

/// Rounds a jump of the wave at phase 0 over one sample either side, which keeps it from aliasing.
double SoftenedJump(double phase, double advance) {
    // The result nears -1 just after the jump and 1 just before it, so the saw comes to 0 - 1 + 1
    // = 0 and 2 - 1 - 1 = 0: both sides meet in the middle.
    if (phase < advance) return -std::pow(phase / advance - 1, 2);
    if (phase > 1 - advance) return std::pow((phase - 1) / advance + 1, 2);
    return 0;
}

/// `phase` is from 0 to 1, and grows by `advance` with each sample.
double Oscillate(Wave wave, double phase, double advance, std::minstd_rand& noise) {
    const auto saw = [advance](double at) { return 2 * at - 1 - SoftenedJump(at, advance); };
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(std::fmod(phase + 0.25, 1) - 0.5);
        // Two saws half a turn apart cancel their slopes and leave the steps: at phase 0.25 this
        // is 0.5 + 0.5 = 1, at 0.75 it is -0.5 - 0.5 = -1.
        case Wave::Square: return saw(std::fmod(phase + 0.5, 1)) - saw(phase);
        case Wave::Saw: return saw(phase);
        case Wave::Noise: break;
    }
    return 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
}

// The stages are multiplied, so a note let go during its attack or decay fades without a jump. The
// release is squared: halfway through it, a quarter of the level is left. Attack, decay and
// release are divisors, so they must be above 0.
double Envelope(const Voice& voice, double time, double held) {
    const double released = std::clamp(1 - (time - held) / voice.release, 0.0, 1.0);
    // All but 2% of the way down to the sustain level within the decay time.
    const double decayed = std::exp(-4 * std::max(time - voice.attack, 0.0) / voice.decay);
    return std::min(time / voice.attack, 1.0) * std::lerp(voice.sustain, 1.0, decayed) * released * released;
}

void Play(const Recipe& recipe, const Voice& voice, const Note& note, std::minstd_rand& noise, Samples& track) {
    const double rate = recipe.sampleRate;
    const double held = note.length * recipe.secondsPerBeat();
    const std::size_t first = CountOf(note.start * recipe.secondsPerBeat(), rate);
    // The subtraction is unsigned, so a note must not start beyond the end of the track.
    const std::size_t count = std::min(CountOf(held + voice.release, rate), track.size() - first);
    double cycles = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / rate;
        const double bend =
            voice.slide * std::min(time / held, 1.0) + voice.vibrato.y * std::sin(kTurn * voice.vibrato.x * time);
        // The bend is in semitones: 12 of them give exp2(1), double the pitch. The result is in
        // turns per sample.
        const double advance = note.pitch * std::exp2(bend / 12) / rate;
        double sum = 0;
        for (const Vector3& partial : voice.partials) {
            // A partial at half the sample rate or above would fold back as a false lower tone.
            if (advance * partial.x >= 0.5) continue;
            const double phase = cycles * partial.x - std::floor(cycles * partial.x);
            sum += partial.y * std::exp(-partial.z * time) * Oscillate(voice.wave, phase, advance * partial.x, noise);
        }
        track[first + i] += static_cast<float>(sum * Envelope(voice, time, held) * note.loudness * voice.gain);
        // Adding up the turns, instead of multiplying time by pitch, keeps the wave unbroken while
        // slide and vibrato move the pitch.
        cycles += advance;
    }
}

enum class Pass { Low, High };

/// 12 dB to the octave; a cut-off of 0 is none.
void Filter(Samples& samples, Pass pass, double cutOff, double rate) {
    if (cutOff <= 0) return;
    // The share of the distance to the input covered with each sample: 4000 Hz at a rate of 44100
    // gives about 0.43.
    const double pull = 1 - std::exp(-kTurn * cutOff / rate);
    for (int pole = 0; pole < 2; ++pole) {
        double low = 0;
        for (float& sample : samples) {
            low += pull * (sample - low);
            sample = static_cast<float>(pass == Pass::Low ? low : sample - low);
        }
    }
}

void Mix(Samples& into, const Samples& samples, double gain) {
    for (std::size_t i = 0; i < into.size(); ++i) into[i] += static_cast<float>(samples[i] * gain);
}

/// The repeats alone.
Samples Echoes(const Samples& dry, std::size_t delay, double feedback) {
    // A lone 1 returns as `feedback` after `delay` samples, as its square after twice that, and so
    // on. Nothing sounds before the first repeat.
    Samples wet(dry.size());
    for (std::size_t i = delay; i < wet.size(); ++i) {
        wet[i] = static_cast<float>((dry[i - delay] + wet[i - delay]) * feedback);
    }
    return wet;
}

/// Echoes of unrelated lengths side by side, smeared by all-pass stages and dulled.
Samples Reverberation(const Samples& dry, double rate) {
    Samples wet(dry.size());
    // Each feedback is chosen so that all six die away together, in 1.8 seconds: for 0.0297 it is
    // about 0.89, which some 60 repeats bring down to 0.001.
    for (const double delay : {0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0479}) {
        Mix(wet, Echoes(dry, CountOf(delay, rate), std::pow(kSilence, delay / kReverbSeconds)), 0.2);
    }
    for (const double delay : {0.0126, 0.005, 0.0017}) {
        constexpr double kFeedback = 0.6;
        const Samples input = std::exchange(wet, Samples(dry.size()));
        Mix(wet, input, -kFeedback);
        // Together with the direct sound at -0.6, this gain leaves the level of every frequency as
        // it was and only spreads it in time. The first repeat has 0.6 * 1.067 = 0.64.
        Mix(wet, Echoes(input, CountOf(delay, rate), kFeedback), 1 / kFeedback - kFeedback);
    }
    Filter(wet, Pass::Low, 4000, rate);
    return wet;
}

/// How long the sound may go on after its last note has been let go.
double RingingSeconds(const Recipe& recipe) {
    double seconds = 0;
    for (const Voice& voice : recipe.voices) seconds = std::max(seconds, voice.release);
    if (recipe.echo.feedback > 0) {
        // Solves feedback^n = 0.001 for the number of repeats: a feedback of 0.5 needs about 10.
        // It must be below 1, or the repeats would never die away.
        seconds += recipe.echo.delay * recipe.secondsPerBeat() * std::log(kSilence) / std::log(recipe.echo.feedback);
    }
    return seconds + (recipe.reverb > 0 ? kReverbSeconds : 0) + 0.05;
}

// The remainder lets a tail longer than the loop wrap several times: with a length of 100, sample
// 250 lands on 50. The length must not be 0, which Synthesize has ruled out by then.
void FoldIntoLoop(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Normalise(Samples& samples, double volume) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (!(peak > 0) || std::isinf(peak)) throw DataError("the sound is silent, or has no finite level");
    for (float& sample : samples) sample = static_cast<float>(sample * volume / peak);
}

}  // namespace

std::vector<float> Synthesize(const Recipe& recipe) {
    const double rate = recipe.sampleRate;
    double seconds = 0;
    for (const Voice& voice : recipe.voices) {
        seconds = std::max(seconds, voice.Score().back().start * recipe.secondsPerBeat());
    }
    if (CountOf(seconds, rate) == 0) throw DataError("the sound has no notes");

    Samples samples(CountOf(seconds + RingingSeconds(recipe), rate));
    // The default seed makes the noise the same on every run. The voices draw from it in turn, so
    // a change to one alters the noise of those after it.
    std::minstd_rand noise;
    for (const Voice& voice : recipe.voices) {
        Samples track(samples.size());
        for (const Note& note : voice.Score()) {
            if (note.loudness > 0) Play(recipe, voice, note, noise, track);
        }
        Filter(track, Pass::Low, voice.lowpass, rate);
        Filter(track, Pass::High, voice.highpass, rate);
        Mix(samples, track, 1);
    }
    const std::size_t echoDelay = CountOf(recipe.echo.delay * recipe.secondsPerBeat(), rate);
    if (echoDelay > 0) Mix(samples, Echoes(samples, echoDelay, recipe.echo.feedback), 1);
    if (recipe.reverb > 0) Mix(samples, Reverberation(samples, rate), recipe.reverb);

    if (recipe.loop) FoldIntoLoop(samples, CountOf(seconds, rate));
    // Must come before the trimming below, whose threshold is a share of the final volume.
    Normalise(samples, recipe.volume);
    while (!recipe.loop && std::abs(samples.back()) < kSilence * recipe.volume) samples.pop_back();
    return samples;
}

}  // namespace Packer
