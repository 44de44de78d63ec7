#include "engine/text/Label.h"

#include <limits>

#include "engine/base/Time.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

constexpr float kShrinkStep = 0.93f;
constexpr float kSmallestWrappedSize = 8;

// One coat of paint over all the letters.
struct TextCoat {
    Color color;
    float outline = 0;
    Vec2 offset;
    bool isFace = false;
};

// Sets the label's text and returns the font size at which it fits.
float SetToFit(const Label& label, Vec2 room, TextLayout& layout) {
    float size = label.fontSize;
    layout.Set(label.text, label.wraps ? room.x / size : std::numeric_limits<float>::infinity());
    while (label.wraps && layout.Size().y * size > room.y && size > kSmallestWrappedSize) {
        size *= kShrinkStep;
        layout.Set(label.text, room.x / size);
    }
    const Vec2 largest = room / (layout.Size() + 2 * label.material.outlineWidth);
    return std::min({size, largest.x, largest.y});
}

// `painter` works in ems, from the point of the rectangle's middle line that the text is aligned to.
void PaintCoat(const Painter& painter, const TextLayout& layout, float alignment, const TextCoat& coat) {
    if (coat.color.a <= 0) return;
    Font& font = Font::Shared();
    const float firstLineMiddle = (layout.Size().y - font.CapHeight()) / 2;
    const auto seconds = static_cast<float>(Time::Now(Clock::Real));

    int index = 0;
    for (const TextLayout::Character& character : layout.characters) {
        const CharacterPose pose = PoseCharacter(character.effects, index++, seconds);
        const std::optional<GlyphPicture>& picture = font.Picture(character.code);
        if (!picture) continue;

        const Vec2 middle(character.x - layout.lineWidths[static_cast<std::size_t>(character.line)] * alignment,
                          firstLineMiddle - static_cast<float>(character.line) * TextLayout::kLineHeight);
        const Vec2 pen = -Vec2(character.width, font.CapHeight()) / 2.0f;
        const Color color = coat.color * (coat.isFace ? pose.tint : kWhite.WithAlpha(pose.tint.a));
        painter.Placed(middle + coat.offset + pose.offset, pose.angle, pose.scale)
            .Glyph({pen + picture->area.min, pen + picture->area.max}, picture->region, color,
                   Font::EdgeAt(coat.outline));
    }
}

}  // namespace

std::string Label::PlainText() const { return WithoutEffectTags(text); }

void Label::Paint(const Painter& painter, Rect area) const {
    if (text.empty() || !(fontSize > 0)) return;
    auto& layout = Facility<TextLayout>();  // shared, so that drawing allocates nothing
    const float size = SetToFit(*this, area.Size(), layout);
    if (!(size > 0)) return;

    const float alignment = static_cast<float>(align) / 2;
    const float rim = material.outlineWidth * size;
    const Painter inEms =
        painter.Placed({Lerp(area.min.x + rim, area.max.x - rim, alignment), area.Center().y}, 0, size);

    // Whole coats, one over the other, so that no letter's outline covers its neighbour. The dark ones fade sooner,
    // or they would show through a half-faded face.
    const Color fade = kWhite.WithAlpha(color.a * color.a);
    const float outline = material.outlineWidth;
    PaintCoat(inEms, layout, alignment, {material.underlayColor * fade, outline, material.underlayOffset});
    if (outline > 0) PaintCoat(inEms, layout, alignment, {material.outlineColor * fade, outline});
    PaintCoat(inEms, layout, alignment, {.color = color, .isFace = true});
}

}  // namespace Engine
