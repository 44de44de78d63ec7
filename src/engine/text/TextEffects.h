#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Engine {

// A bit for each of the animated tags: bounce, dangle, fade, incr, pend, rainb, rot, shake, slide, swing, wave, wiggle.
using TextEffects = std::uint16_t;

// The bit of the tag with that name; 0 if there is none.
TextEffects TextEffectNamed(std::string_view name);

// How a character departs from its resting look.
struct CharacterPose {
    Vec2 offset;      // ems
    float angle = 0;  // degrees, anticlockwise about its middle
    float scale = 1;
    Color tint = kWhite;
};

// The pose of a text's character number `index` at that time.
CharacterPose PoseCharacter(TextEffects effects, int index, float seconds);

}  // namespace Engine
