#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

enum class TextAlign { Left, Center, Right };

// What is drawn behind a label's letters. Lengths are in ems, and both layers fade with the label's colour.
struct TextMaterial {
    Color outlineColor = kBlack;
    float outlineWidth = 0;  // up to 0.16
    Color underlayColor = kClear;
    Vec2 underlayOffset;
};

// Text in the middle of its rectangle's height. It shrinks to fit the rectangle rather than overflow it.
class Label : public Graphic {
public:
    // UTF-8, with "\n" between lines. "<wave>these</wave>" letters move, in real time; TextEffects.h lists the tags.
    std::string text;
    float fontSize = 48;  // canvas units to the em; capitals are about two thirds as tall
    TextAlign align = TextAlign::Center;
    bool wraps = false;  // breaks lines at spaces before it shrinks
    TextMaterial material;

    std::string PlainText() const override;

    void Paint(const Painter& painter, Rect area) const override;
};

}  // namespace Engine
