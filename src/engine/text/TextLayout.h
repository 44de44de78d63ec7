#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextEffects.h"

namespace Engine {

// A text set in lines, with its tags read. Lengths are in ems.
struct TextLayout {
    static constexpr float kLineHeight = 1.15f;

    struct Character {
        char32_t code = 0;
        TextEffects effects = 0;
        int line = 0;
        float x = 0;  // of its middle, from the start of its line
        float width = 0;
    };

    std::vector<Character> characters;
    std::vector<float> lineWidths;

    // Breaks lines at "\n", and at a space where they would grow wider than `wrapWidth`.
    void Set(std::string_view utf8, float wrapWidth);

    // From the top of the first line's capitals to the last baseline.
    Vec2 Size() const;
};

// What is left of a text without its effect tags. Anything else in angle brackets is text.
std::string WithoutEffectTags(std::string_view text);

}  // namespace Engine
