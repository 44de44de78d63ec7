#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/math/Math.h"

namespace Engine {

// How a character is drawn.
struct GlyphPicture {
    Rect area;    // from the pen's place on the baseline
    Rect region;  // in the atlas
};

// The one typeface. Lengths are in ems. The file is opened, and each distance field made, only when first needed.
class Font {
public:
    static constexpr float kMaxOutline = 0.16f;

    static Font& Shared();

    Font();
    ~Font();

    float CapHeight() const { return _capHeight; }
    float Advance(char32_t character);

    // None for a character that leaves no ink.
    const std::optional<GlyphPicture>& Picture(char32_t character);

    // The value of the distance field that far outside a glyph.
    static float EdgeAt(float outline);

private:
    struct Face;

    std::unique_ptr<Face> _face;
    float _capHeight = 0;
    std::map<char32_t, float> _advances;
    std::map<char32_t, std::optional<GlyphPicture>> _pictures;
};

}  // namespace Engine
