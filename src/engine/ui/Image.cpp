#include "engine/ui/Image.h"

#include <array>

#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAtlas.h"

namespace Engine {
namespace {

constexpr float kLipShade = 0.6f;

// The largest rectangle of that shape in the middle of the area.
Rect FitShape(Vec2 shape, Rect area) {
    const Vec2 scale = area.Size() / shape;
    const Vec2 half = shape * std::min(scale.x, scale.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

// The four lines, from the outside in, that cut a rectangle into nine.
std::array<Vec2, 4> SliceLines(Rect rect, Vec2 rim) { return {rect.min, rect.min + rim, rect.max - rim, rect.max}; }

}  // namespace

void Image::SetNativeSize() {
    if (sprite) RectOf(Owner()).SetSize(sprite.Size());
}

void Image::Paint(const Painter& painter, Rect area) const {
    const float amount = fillMethod == FillMethod::None ? 1 : fillAmount;
    if (!(amount > 0)) return;
    if (amount >= 1) return PaintWhole(painter, area);

    if (fillMethod == FillMethod::Radial) {
        // A cut keeps at most half a turn, so a larger sector is drawn as the right half and the rest.
        const Vec2 center = area.Center();
        const float angle = 2 * kPi * amount;
        const Painter beforeEnd = painter.Cut(center, {-std::cos(angle), std::sin(angle)});
        PaintWhole((amount > 0.5f ? painter : beforeEnd).Cut(center, {1, 0}), area);
        if (amount > 0.5f) PaintWhole(beforeEnd.Cut(center, {-1, 0}), area);
        return;
    }

    const Vec2 end(Lerp(area.min.x, area.max.x, amount), area.max.y);
    if (sprite) {
        PaintWhole(painter.Cut(end, {-1, 0}), area);
    } else {
        PaintWhole(painter, {area.min, end});  // a shorter shape, which keeps its round end
    }
}

void Image::PaintWhole(const Painter& painter, Rect area) const {
    if (sprite) return PaintPicture(painter, area);
    const ShapeStyle style{cornerRadius, ringWidth, softness};
    const Color lipColor = color.Shaded(kLipShade);
    if (lip > 0) painter.Shape({area.min - Vec2(0, lip), area.max - Vec2(0, 1)}, style, lipColor, lipColor);
    painter.Shape(area, style, color, color * bottomTint);
}

void Image::PaintPicture(const Painter& painter, Rect area) const {
    const std::optional<Rect> region = UiAtlas::Shared()->Region(sprite);
    if (!region) return;
    const Vec2 size = sprite.Size();
    if (slice <= 0) return painter.Picture(FitShape(size, area), *region, color);

    const auto lines = SliceLines(area, glm::min(Vec2(slice), area.Size() / 2.0f));
    const auto uvLines = SliceLines(*region, region->Size() * slice / size);
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
            };
            painter.Picture(cell(lines), cell(uvLines), color);
        }
    }
}

}  // namespace Engine
