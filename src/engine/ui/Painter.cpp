/*
 * Turns pictures, glyphs and shapes into triangles in a shared draw list. Each of the three picks
 * a brush and goes through Quad, which trims the rectangle by every cut, then adds the remaining
 * corners with their position, uv and colour. Cuts are kept in the painter's own space, so
 * whatever changes that space has to convert them too. Cut and Placed return altered copies that
 * write to the same list.
 */
#include "engine/ui/Painter.h"

#include <cassert>

namespace Engine {
namespace {

constexpr float kSmoothingRim = 2;  // canvas units around a shape, in which its edge is smoothed

// Convex. Each cut adds at most one corner to the four that it starts with.
struct Polygon {
    // Four corners and six cuts make at most ten. The other two leave room for the pair that one
    // step of CutPolygon may add.
    std::array<Vec2, 12> corners;
    std::size_t count = 0;
};

Polygon CutPolygon(const Polygon& polygon, Vec3 cut) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count && kept.count + 2 <= kept.corners.size(); ++i) {
        const Vec2 from = polygon.corners[i];
        const Vec2 to = polygon.corners[(i + 1) % polygon.count];
        const float fromSide = Dot(cut, {from, 1});
        const float toSide = Dot(cut, {to, 1});
        // A corner exactly on the line has side 0: it is kept here, and the product below is then
        // 0, so it is not added twice.
        if (fromSide >= 0) kept.corners[kept.count++] = from;
        // The sides are proportional to the distances from the line, so with 3 and -1 the crossing
        // lies 3 / (3 + 1), or three quarters, of the way along.
        if (fromSide * toSide < 0) kept.corners[kept.count++] = Lerp(from, to, fromSide / (fromSide - toSide));
    }
    return kept;
}

// The same line, in the space that `toOuter` leads out of.
Vec3 CutWithin(Vec3 cut, const Mat4& toOuter) {
    const Vec2 normal(cut);
    // Substitutes the transform into the line's equation. With a scale of 2 and a shift of 10, x
    // >= 20, or (1, 0, -20), becomes (2, 0, -10), which is x >= 5.
    return {glm::dot(normal, Vec2(toOuter[0])), glm::dot(normal, Vec2(toOuter[1])),
            glm::dot(normal, Vec2(toOuter[3])) + cut.z};
}

std::array<std::uint8_t, 4> VertexColor(Color color) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and far quicker than lround
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

UiVertex VertexFor(UiBrush brush, float edge = 0, Vec4 shape = {}) {
    return {.shape = shape, .edge = edge, .brush = static_cast<float>(brush)};
}

}  // namespace

Painter::Painter(UiDrawList& list, const Mat4& worldToClip, const Mat4& localToWorld, Color tint,
                 std::optional<Rect> clip)
    : _list(&list), _toClip(worldToClip * localToWorld), _tint(tint) {
    if (!clip) return;
    for (const Vec3 side :
         {Vec3(1, 0, -clip->min.x), Vec3(0, 1, -clip->min.y), Vec3(-1, 0, clip->max.x), Vec3(0, -1, clip->max.y)}) {
        _cuts[_cutCount++] = CutWithin(side, localToWorld);
    }
}

Painter Painter::Cut(Vec2 point, Vec2 keep) const {
    assert(_cutCount < kMaxCuts);
    Painter painter = *this;
    // The last term makes the line pass through the point: (50, 0) with keep (-1, 0) gives (-1, 0,
    // 50), which keeps x <= 50.
    painter._cuts[painter._cutCount++] = {keep, -glm::dot(keep, point)};
    return painter;
}

Painter Painter::Placed(Vec2 origin, float degrees, float scale) const {
    const Mat4 placing = Compose({origin, 0}, AngleAxis(degrees, kForward), Vec3(scale));
    Painter painter = *this;
    // The placing is applied first and the old transform after it, so the existing cuts must be
    // restated in the new space to stay where they were.
    painter._toClip = _toClip * placing;
    for (std::size_t i = 0; i < _cutCount; ++i) painter._cuts[i] = CutWithin(_cuts[i], placing);
    return painter;
}

void Painter::Picture(Rect area, Rect region, Color color) const {
    Quad(area, region, color, color, VertexFor(UiBrush::Picture));
}

void Painter::Glyph(Rect area, Rect region, Color color, float edge) const {
    Quad(area, region, color, color, VertexFor(UiBrush::Glyph, edge));
}

void Painter::Shape(Rect area, ShapeStyle style, Color top, Color bottom) const {
    const Vec2 half = area.Size() / 2.0f;
    if (half.x <= 0 || half.y <= 0) return;
    const Vec2 reach = half + kSmoothingRim + style.softness / 2;
    // The radius is capped at the shorter half side: 10000 on an 80 by 20 area becomes 10, which
    // makes a pill.
    const Vec4 shape(half, std::min({style.cornerRadius, half.x, half.y}), style.ringWidth);
    // The uv are distances from the centre in canvas units, and run past the shape's half size to
    // cover the smoothed or faded edge.
    Quad({area.Center() - reach, area.Center() + reach}, {-reach, reach}, top, bottom,
         VertexFor(UiBrush::Shape, style.softness, shape));
}

void Painter::Quad(Rect area, Rect uv, Color top, Color bottom, UiVertex vertex) const {
    // Written as a negation so that a NaN size is turned away as well.
    if (!(area.Size().x > 0 && area.Size().y > 0)) return;
    Polygon polygon{{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}, 4};
    for (std::size_t i = 0; i < _cutCount; ++i) polygon = CutPolygon(polygon, _cuts[i]);

    const auto first = static_cast<std::uint32_t>(_list->vertices.size());
    for (std::uint32_t i = 0; i < polygon.count; ++i) {
        // Taken from the whole area, not from what the cuts left, so a cut hides part of a picture
        // or gradient instead of squeezing it.
        const Vec2 fraction = (polygon.corners[i] - area.min) / area.Size();
        vertex.position = _toClip * Vec4(polygon.corners[i], 0, 1);
        vertex.uv = uv.min + uv.Size() * fraction;
        vertex.color = VertexColor(Lerp(bottom, top, fraction.y) * _tint);
        _list->vertices.push_back(vertex);
        // A fan around the first corner, which works because the polygon is convex: four corners
        // give (0, 1, 2) and (0, 2, 3).
        if (i >= 2) _list->indices.insert(_list->indices.end(), {first, first + i - 1, first + i});
    }
}

}  // namespace Engine
