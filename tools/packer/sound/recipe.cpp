/*
 * Reads a sound recipe from JSON and turns each voice's line of notes into a timed list. Parsing
 * fills the structures through their field descriptions and then checks ranges, but leaves the
 * notes as text. They are read only when a voice is asked for its score, so a misspelt note is
 * reported there and not by the parser.
 */
#include "tools/packer/sound/recipe.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/base/text/text.h"
#include "platform/base/values/json_fields.h"

namespace Packer {
namespace {

void Require(bool condition, std::string_view problem) {
    if (!condition) throw DataError(std::string(problem));
}

double ParseAmount(std::string_view text) {
    const std::optional<double> number = Text::ParseDouble(text);
    // The comparison with 0 also refuses NaN.
    Require(number && *number > 0 && std::isfinite(*number), fmt::format("notes: cannot read \"{}\"", text));
    return *number;
}

/// "A4", "F#5", "Bb2", or hertz.
double ParsePitch(std::string_view text) {
    // A letter's position is its number of semitones above C, with dots for the black keys: C is 0
    // and A is 9.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    // A4 is 4 * 12 + 9. Bb2 is 2 * 12 + 11 - 1 = 34, which is 23 semitones lower, or about 116.5
    // hertz.
    constexpr int kSemitonesToA4 = 57;
    // Only capitals name notes; anything else has to be a number of hertz.
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return ParseAmount(text);
    const std::string_view rest = text.substr(1);
    const int accidental = rest.starts_with('#') ? 1 : rest.starts_with('b') ? -1 : 0;
    const std::optional<int> octave = Text::ParseInt(rest.substr(accidental != 0 ? 1 : 0));
    Require(octave && *octave >= 0 && *octave <= 9, fmt::format("notes: \"{}\" is no note", text));
    // An accidental may cross into the next octave: Cb4 comes to 47, the same as B3.
    const int semitones = *octave * 12 + static_cast<int>(kScale.find(text[0])) + accidental;
    return 440 * std::exp2((semitones - kSemitonesToA4) / 12.0);
}

/// Cuts `mark` and the number after it off the end of `word`.
double CutAmount(std::string_view& word, char mark, double otherwise) {
    const std::size_t at = word.find(mark);
    if (at == std::string_view::npos) return otherwise;
    // The exchange shortens the caller's word and hands back the old one, from which the number is
    // read.
    return ParseAmount(std::exchange(word, word.substr(0, at)).substr(at + 1));
}

}  // namespace

EnumMembers MembersOf(Wave) {
    static constexpr EnumMember kMembers[] = {{Wave::Sine, "sine"},
                                              {Wave::Triangle, "triangle"},
                                              {Wave::Square, "square"},
                                              {Wave::Saw, "saw"},
                                              {Wave::Noise, "noise"}};
    return kMembers;
}

// These names are the JSON keys. The parser refuses unknown ones, so a new field has to be listed
// here before a recipe can use it.
void Voice::Describe(Fields& fields) {
    fields("notes", notes)("step", step)("start", start)("repeat", repeat)("transpose", transpose);
    fields("wave", wave)("partials", partials)("gain", gain);
    fields("attack", attack)("decay", decay)("sustain", sustain)("release", release);
    fields("slide", slide)("vibrato", vibrato)("lowpass", lowpass)("highpass", highpass);
}

std::vector<Note> Voice::Score() const {
    std::vector<Note> score;
    double time = start;
    for (int pass = 0; pass < repeat; ++pass) {
        // A bar line separates words just as a space does and has no effect on the timing.
        for (std::string_view word : Text::SplitAny(notes, " |", Text::EmptyPieces::Drop)) {
            // Loudness is cut first because it stands last. From "A4:2*0.5" this leaves "A4:2";
            // the other way round, the length would be read from "2*0.5".
            const double loudness = CutAmount(word, '*', 1);
            const double length = CutAmount(word, ':', step);
            if (word != "-") {
                // The notes of a chord such as "C4+E4" share one start and length, and time moves
                // on once for the whole word.
                for (const std::string& pitch : Text::Split(word, '+')) {
                    score.push_back({time, length, ParsePitch(pitch) * std::exp2(transpose / 12), loudness});
                }
            }
            // Rests advance the time too. With a step of 0.5, "A4 - C5:2" puts A4 at 0, C5 at 1
            // and the end mark at 3.
            time += length;
        }
    }
    // Placed after any closing rests, so their silence counts. With a repeat of 0 it is the only
    // note.
    score.push_back({.start = time, .loudness = 0});
    return score;
}

Recipe Recipe::Parse(std::string_view json) {
    Recipe recipe;
    FromJsonText(json, recipe, UnknownFields::Refuse);
    // The length of a beat is 60 divided by this.
    Require(recipe.tempo > 0, "tempo must be above 0");
    Require(recipe.volume > 0 && recipe.volume <= 1, "volume must be above 0 and at most 1");
    Require(recipe.sampleRate >= 8000 && recipe.sampleRate <= 48000, "sampleRate must be from 8000 to 48000");
    Require(recipe.echo.delay >= 0 && recipe.echo.feedback >= 0 && recipe.echo.feedback <= 0.9,
            "echo: delay must not be negative, and feedback must be from 0 to 0.9");
    for (const Voice& voice : recipe.voices) {
        // The smallest being above 0 proves it for all four.
        Require(std::min({voice.step, voice.attack, voice.decay, voice.release}) > 0 && voice.start >= 0,
                "step, attack, decay and release must be above 0, and start must not be negative");
    }
    return recipe;
}

void Recipe::Describe(Fields& fields) {
    fields("tempo", tempo)("loop", loop)("volume", volume)("sampleRate", sampleRate);
    fields("echo", echo)("reverb", reverb)("voices", voices);
}

}  // namespace Packer
