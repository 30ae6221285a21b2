#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/values/fields.h"
#include "tools/packer/prelude.h"

namespace Packer {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
EnumMembers MembersOf(Wave);

/// Times are in beats.
struct Note {
    double start = 0;
    double length = 0;
    /// In hertz.
    double pitch = 0;
    double loudness = 1;
};

/// An instrument and what it plays. docs/content.md explains the fields.
struct Voice {
    void Describe(Fields& fields);
    /// With its repeats, and a last note of no loudness that marks the end. Throws DataError.
    [[nodiscard]] std::vector<Note> Score() const;

    std::string notes;
    double step = 1;
    double start = 0;
    int repeat = 1;
    double transpose = 0;

    Wave wave = Wave::Sine;
    /// Each is a frequency ratio, a gain, and a rate of fading per second.
    std::vector<Vector3> partials{{1, 1, 0}};
    double gain = 1;
    double attack = 0.004;
    double decay = 0.2;
    double sustain = 1;
    double release = 0.03;
    double slide = 0;
    /// Hertz and semitones.
    Vector2 vibrato{0};
    double lowpass = 0;
    double highpass = 0;
};

struct Recipe {
    struct Echo {
        void Describe(Fields& fields) { fields("delay", delay)("feedback", feedback); }

        double delay = 0;
        double feedback = 0;
    };

    /// Throws DataError.
    static Recipe Parse(std::string_view json);
    void Describe(Fields& fields);

    [[nodiscard]] double secondsPerBeat() const { return 60 / tempo; }

    double tempo = 60;
    bool loop = false;
    double volume = 0.7;
    int sampleRate = 44100;
    Echo echo;
    double reverb = 0;
    std::vector<Voice> voices;
};

}  // namespace Packer
