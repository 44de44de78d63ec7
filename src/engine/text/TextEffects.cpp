/*
 * Animates characters from a fixed table of effects. TextEffectNamed turns a name into the bit for
 * its row, and PoseCharacter runs the rows whose bits are set, in table order, on a single pose.
 * Nothing is kept between calls: the pose follows from the effects, index and time alone.
 */
#include "engine/text/TextEffects.h"

#include <array>

namespace Engine {
namespace {

constexpr float kLagPerCharacter = 0.08f;  // of a cycle

// Where a character is in its effect's cycle.
struct Beat {
    float cycles;
    float index;

    float Sine() const { return std::sin(2 * kPi * cycles); }

    // A smooth wander of its own for each character, in -1..1.
    Vec2 Wander() const {
        return {std::sin(2 * kPi * cycles + index * 12.9f), std::sin(8.3f * cycles + index * 78.2f)};
    }
};

struct TextEffect {
    std::string_view name;
    float rate;  // cycles a second
    void (*apply)(CharacterPose&, Beat);
};

// Each channel swings between 0.3 and 1, a third of a cycle apart. Hue 0 gives red 1, and green
// and blue 0.475.
Color Rainbow(float hue) {
    const auto channel = [hue](float shift) { return 0.65f + 0.35f * std::cos(2 * kPi * (hue - shift)); };
    return {channel(0), channel(1.0f / 3), channel(2.0f / 3), 1};
}

// Turns the character about a point that far above its middle.
void Hang(CharacterPose& pose, float degrees, float height) {
    // Turning about the middle alone would carry the point (0, height) to (-height * sin, height *
    // cos); the offset adds back the difference, so that point stays still.
    pose.angle += degrees;
    pose.offset += height * Vec2(std::sin(Radians(degrees)), 1 - std::cos(Radians(degrees)));
}

// A row's place is its bit, so 16 rows are the most that TextEffects can hold. The functions add
// to or multiply the pose rather than overwrite it, which lets several effects combine.
constexpr std::array<TextEffect, 12> kTextEffects{{
    {"bounce", 0.8f, [](CharacterPose& pose, Beat beat) { pose.offset.y += 0.2f * std::max(0.0f, beat.Sine()); }},
    {"dangle", 0.7f, [](CharacterPose& pose, Beat beat) { Hang(pose, 8 * beat.Wander().x, 0.35f); }},
    {"fade", 0.6f, [](CharacterPose& pose, Beat beat) { pose.tint.a *= 0.6f + 0.4f * beat.Sine(); }},
    {"incr", 0.8f, [](CharacterPose& pose, Beat beat) { pose.scale *= 1.08f + 0.12f * beat.Sine(); }},
    {"pend", 0.7f, [](CharacterPose& pose, Beat beat) { Hang(pose, 16 * beat.Sine(), 0.7f); }},
    {"rainb", 0.5f, [](CharacterPose& pose, Beat beat) { pose.tint = pose.tint * Rainbow(beat.cycles); }},
    {"rot", 0.5f, [](CharacterPose& pose, Beat beat) { pose.angle -= 360 * Repeat(beat.cycles, 1); }},
    {"shake", 11, [](CharacterPose& pose, Beat beat) { pose.offset += 0.03f * beat.Wander(); }},
    {"slide", 0.7f, [](CharacterPose& pose, Beat beat) { pose.offset.x += 0.1f * beat.Sine(); }},
    {"swing", 0.7f, [](CharacterPose& pose, Beat beat) { pose.angle += 14 * beat.Sine(); }},
    {"wave", 0.8f, [](CharacterPose& pose, Beat beat) { pose.offset.y += 0.07f * beat.Sine(); }},
    {"wiggle", 1.4f, [](CharacterPose& pose, Beat beat) { pose.offset += 0.05f * beat.Wander(); }},
}};

}  // namespace

TextEffects TextEffectNamed(std::string_view name) {
    for (std::size_t i = 0; i < kTextEffects.size(); ++i) {
        if (kTextEffects[i].name == name) return static_cast<TextEffects>(1U << i);
    }
    return 0;
}

CharacterPose PoseCharacter(TextEffects effects, int index, float seconds) {
    CharacterPose pose;
    const auto place = static_cast<float>(index);
    for (std::size_t i = 0; i < kTextEffects.size(); ++i) {
        const TextEffect& effect = kTextEffects[i];
        // Later characters trail earlier ones, so the motion travels along the text. For "wave" at
        // 2 seconds, character 5 is at 2 * 0.8 - 5 * 0.08 = 1.2 cycles.
        if (effects & (1U << i)) effect.apply(pose, {seconds * effect.rate - place * kLagPerCharacter, place});
    }
    return pose;
}

}  // namespace Engine
