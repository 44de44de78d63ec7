/*
 * Lists the fields of sound banks, recipes and layers with their limits, and parses the note
 * patterns of layers. SoundLayer::Describe runs the same parser that Synthesiser uses later, so a
 * bad word is reported when the fields are checked. Several limits guard the synthesis, which
 * divides by durations, attacks and starting frequencies.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/assets/Fields.h"

namespace Engine {
namespace {

constexpr Rule kAudibleFrequency{.min = 0, .max = 16000};
constexpr Rule kSoundSeconds{.min = 0, .max = 120};

// Equal temperament from concert A: "A4" is 440 Hz, "F#3" and "Bb5" are understood.
std::optional<float> NoteFrequency(std::string_view name) {
    // A letter's index is its distance from C in semitones, with dots for the black keys; a
    // leading dot is refused above because find would match it.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    if (name.size() < 2 || name.size() > 3 || name.front() == '.') return std::nullopt;
    const std::size_t letter = kScale.find(name.front());
    const int octave = name.back() - '0';
    if (letter == std::string_view::npos || octave < 0 || octave > 8) return std::nullopt;

    // For "F#3" this is 5 - 9 - 12 = -16, and the sharp makes it -15, which gives about 185 Hz.
    int fromConcertA = static_cast<int>(letter) - static_cast<int>(kScale.find('A')) + 12 * (octave - 4);
    if (name.size() == 3) {
        if (name[1] != '#' && name[1] != 'b') return std::nullopt;
        fromConcertA += name[1] == '#' ? 1 : -1;
    }
    return 440 * std::exp2(static_cast<float>(fromConcertA) / 12);
}

}  // namespace

std::optional<SoundPattern> ParseSoundPattern(std::string_view text) {
    SoundPattern pattern;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        // A bar mark is skipped before the step is counted, so it takes no time. "x - | C4+E4" has
        // three steps: a note at step 0, a rest, and two notes at step 2. An empty text is a valid
        // pattern of no steps.
        if (word == "|") continue;
        if (word == "x") {
            pattern.notes.push_back({pattern.steps, std::nullopt});
        } else if (word != "-") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');) {
                const std::optional<float> frequency = NoteFrequency(name);
                if (!frequency) return std::nullopt;
                pattern.notes.push_back({pattern.steps, frequency});
            }
        }
        ++pattern.steps;
    }
    return pattern;
}

void SoundLayer::Describe(Fields& fields) {
    fields("wave", wave);
    fields("pitch", pitch, {.min = 1, .max = kAudibleFrequency.max});
    fields("gain", gain, {.min = 0, .max = 10});
    fields("start", start, kSoundSeconds);
    fields("duration", duration, {.min = 0.002, .max = 10});
    fields("attack", attack, {.min = 0.0005, .max = 10});
    fields("fade", fade, {.min = 0, .max = 20});
    fields("lowPass", lowPass, kAudibleFrequency);
    fields("resonance", resonance, {.min = 0, .max = 0.95});
    fields("highPass", highPass, kAudibleFrequency);
    fields("vibrato", vibrato, {.min = 0, .max = 200});
    fields("tremolo", tremolo, {.min = 0, .max = 200});
    fields("notes", notes);
    fields("step", step, kSoundSeconds);
    fields("repeat", repeat, {.min = 1, .max = 256});
    // A glide multiplies by the ratio of its ends, which has no meaning with a 0. Both at 0 means
    // no filter.
    fields.Check((lowPass.x > 0) == (lowPass.y > 0), "lowPass", "cannot glide from or to 0");
    // At a depth of 1 the frequency would touch 0 in each swing, and beyond that the phase would
    // run backwards.
    fields.Check(vibrato.y < 1, "vibrato", "needs a depth below 1");
    fields.Check(ParseSoundPattern(notes).has_value(), "notes", "holds a word that is no note");
}

void SoundRecipe::Describe(Fields& fields) {
    fields("name", name, kRequired);
    fields("bus", bus);
    fields("volume", volume, kFraction);
    fields("length", length, {.min = 0.02, .max = kSoundSeconds.max});
    fields("loop", loop);
    fields("variations", variations, {.min = 1, .max = 8});
    fields("spread", spread, {.min = 0, .max = 0.25});
    fields("voices", voices, {.min = 1, .max = 8});
    fields("minInterval", minInterval, kSoundSeconds);
    fields("drive", drive, {.min = 0, .max = 10});
    fields("echo", echo, kFraction);
    fields("layers", layers, kRequired);
}

void SoundBank::Describe(Fields& fields) { fields("sounds", sounds, kRequired); }

}  // namespace Engine
