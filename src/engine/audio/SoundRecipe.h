#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

class Fields;

enum class Waveform { Sine, Triangle, Saw, Square, Noise };

// One oscillator through a filter and an envelope, struck once or in a pattern. Times are in seconds and
// frequencies in hertz; a pair glides from its first value to its second over the length of a note.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    Vec2 pitch{440, 440};
    float gain = 1;
    float start = 0;
    float duration = 0.2f;  // of one note
    float attack = 0.002f;
    float fade = 3;       // steepness of the decay; 0 holds the level and releases as it attacked
    Vec2 lowPass{0, 0};   // 0: unfiltered
    float resonance = 0;  // of the low pass, 0..0.9
    float highPass = 0;   // 0: unfiltered
    Vec2 vibrato{0, 0};   // rate, and depth as a share of the pitch
    Vec2 tremolo{0, 0};   // rate, and depth 0..1
    // One word a step: "x" plays `pitch`, "-" rests, "F#4" is a note and "C4+E4" a chord. "|" only marks a bar.
    std::string notes = "x";
    float step = 0.1f;
    int repeat = 1;  // how often `notes` is played through

    void Describe(Fields& fields);
};

// A sound group: how its variations are synthesised and how they share the voices.
struct SoundRecipe {
    std::string name;
    std::string bus = "Effects";
    float volume = 0.5f;  // the peak level, 0..1
    float length = 0.5f;  // seconds; what rings past the end of a loop wraps round to its start
    bool loop = false;
    int variations = 1;
    float spread = 0.06f;       // how far the variations' frequencies lie apart, as a share
    int voices = 2;             // how many may sound at once
    float minInterval = 0.04f;  // seconds of real time within which a second request is dropped
    float drive = 0;            // soft overdrive, which gives shots and blasts their body
    Vec2 echo{0, 0};            // delay in seconds, and the level of each repeat
    std::vector<SoundLayer> layers;

    void Describe(Fields& fields);
};

// One file of recipes.
struct SoundBank {
    std::vector<SoundRecipe> sounds;

    void Describe(Fields& fields);
};

// A note of a layer's pattern.
struct SoundNote {
    int step = 0;
    std::optional<float> frequency;  // nothing: the layer's own pitch
};

struct SoundPattern {
    std::vector<SoundNote> notes;
    int steps = 0;
};

// Reads SoundLayer::notes; nothing if a word is not understood.
std::optional<SoundPattern> ParseSoundPattern(std::string_view text);

}  // namespace Engine
