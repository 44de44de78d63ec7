/*
 * Builds the basic solids from loops, rings of points at one level. Wall joins two loops, Sheet
 * and Underside close the ends, and Loft stacks loops into a closed solid. Most solids reduce to
 * Loft or Lathe, while Beam and Rod build an upright shape and let Aimed turn it into place. The
 * order of points decides which side of a face shows, so each loop has to keep its direction.
 */
#include "engine/mesh/Kit.h"

#include <array>

namespace Engine::Kit {
namespace {

// A level outline, clockwise seen from above.
using Loop = std::vector<Vec3>;

// Joins point i of one loop to point i of the other, so both need the same number of points,
// starting at the same corner.
Shape Wall(const Loop& lower, const Loop& upper, Color color) {
    Shape wall;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const std::size_t next = (i + 1) % lower.size();
        wall.AddFace(std::array{lower[i], lower[next], upper[next], upper[i]}, color);
    }
    return wall;
}

// Reversing the points makes the face show from below.
Shape Underside(const Loop& loop, Color color) { return Sheet({loop.rbegin(), loop.rend()}, color); }

// A closed solid through loops listed from the bottom up.
Shape Loft(const std::vector<Loop>& loops, Color color) {
    Shape solid = Underside(loops.front(), color) + Sheet(loops.back(), color);
    for (std::size_t i = 1; i < loops.size(); ++i) solid += Wall(loops[i - 1], loops[i], color);
    return solid;
}

// Angles run from +z towards +x. The default half step puts two corners on either side of +z, so a
// flat side faces there: four sides start at 45 degrees.
Loop RoundLoop(int sides, float radius, float height, float stepsTurned = 0.5f) {
    Loop loop;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * (static_cast<float>(i) + stepsTurned) / static_cast<float>(sides);
        loop.emplace_back(radius * std::sin(angle), height, radius * std::cos(angle));
    }
    return loop;
}

Loop SquareLoop(float x, float z, float height) {
    return {{x, height, z}, {x, height, -z}, {-x, height, -z}, {-x, height, z}};
}

Loop CutCornerLoop(float x, float z, float cut, float height) {
    return {{x - cut, height, z},  {x, height, z - cut},  {x, height, cut - z},  {x - cut, height, -z},
            {cut - x, height, -z}, {-x, height, cut - z}, {-x, height, z - cut}, {cut - x, height, z}};
}

}  // namespace

Shape Box(Vec3 size, Color color) {
    const Vec3 half = size / 2.0f;
    return Loft({SquareLoop(half.x, half.z, 0), SquareLoop(half.x, half.z, size.y)}, color);
}

Shape BevelBox(Vec3 size, float bevel, Color color) {
    // With a cut of 0 the eight points fall together in pairs, so this four-cornered face still
    // matches the eight points of the waist. The bevel must stay below half of every side, or the
    // loops cross.
    const auto face = [&](float height) { return CutCornerLoop(size.x / 2 - bevel, size.z / 2 - bevel, 0, height); };
    const auto waist = [&](float height) { return CutCornerLoop(size.x / 2, size.z / 2, bevel, height); };
    return Loft({face(0), waist(bevel), waist(size.y - bevel), face(size.y)}, color);
}

Shape Sleeve(Vec3 size, Color color) { return Box(size, color).Without(kUp).Without(-kUp); }

Shape Wedge(Vec3 size, Color color) {
    return Extrusion({{-size.z / 2, 0}, {size.z / 2, 0}, {-size.z / 2, size.y}}, size.x, color);
}

Shape Gable(Vec3 size, Color color) {
    // Extrusion runs along x, so the outline takes size.x and the length size.z, and the quarter
    // turn then lays the ridge along z.
    return Extrusion({{-size.x / 2, 0}, {size.x / 2, 0}, {0, size.y}}, size.z, color).Yawed(90);
}

Shape Prism(int sides, float radius, float height, Color color) {
    return Lathe(sides, {{0, 0}, {radius, 0}, {radius, height}, {0, height}}, color);
}

Shape Cone(int sides, float radius, float height, Color color) {
    // The last profile step is not flat, so Lathe makes a wall whose upper loop has shrunk to the
    // tip.
    return Lathe(sides, {{0, 0}, {radius, 0}, {0, height}}, color);
}

Shape Lathe(int sides, const std::vector<Vec2>& profile, Color color) {
    Shape solid;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec2 from = profile[i - 1];
        const Vec2 to = profile[i];
        const Loop lower = RoundLoop(sides, from.x, from.y);
        const Loop upper = RoundLoop(sides, to.x, to.y);
        // A flat end needs no point in its middle, which saves two triangles.
        if (from.y == to.y && from.x == 0) {
            solid += Underside(upper, color);
        } else if (from.y == to.y && to.x == 0) {
            solid += Sheet(lower, color);
        } else {
            solid += Wall(lower, upper, color);
        }
    }
    return solid;
}

Shape Ball(float radius, Color color) {
    // An icosahedron: two poles, and between them two pentagons turned half a step apart.
    constexpr int kSides = 5;
    // Rings at height r/√5 with radius 2r/√5 lie on the sphere, since 1/5 + 4/5 = 1.
    const float rise = radius / std::sqrt(5.0f);
    const Loop lower = RoundLoop(kSides, 2 * rise, -rise, 0);
    const Loop upper = RoundLoop(kSides, 2 * rise, rise);
    // Each pole is a loop of five equal points, so Wall can join it to a ring.
    Shape ball = Wall(Loop(kSides, -kUp * radius), lower, color) + Wall(upper, Loop(kSides, kUp * radius), color);
    for (std::size_t i = 0; i < kSides; ++i) {
        const std::size_t next = (i + 1) % kSides;
        ball += Sheet({lower[i], lower[next], upper[i]}, color) + Sheet({lower[next], upper[next], upper[i]}, color);
    }
    return ball;
}

Shape Extrusion(const std::vector<Vec2>& outline, float width, Color color) {
    Loop left;
    Loop right;
    float winding = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 point = outline[i];
        const Vec2 next = outline[(i + 1) % outline.size()];
        // Sums to twice the signed area, whose sign tells the direction of the outline. A wedge 2
        // deep and 1 high gives -2, so its loops run from right to left and its faces turn
        // outwards.
        winding += point.y * next.x - point.x * next.y;
        left.emplace_back(-width / 2, point.y, point.x);
        right.emplace_back(width / 2, point.y, point.x);
    }
    return winding > 0 ? Loft({left, right}, color) : Loft({right, left}, color);
}

Shape Aimed(const Shape& shape, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    // Tips the shape from +y towards +z, then turns it to its heading, and moves it last so that
    // both turns are about the origin. A way along +x gives pitch 90 and yaw 90; equal points
    // leave it upright.
    return shape.Pitched(Degrees(std::atan2(Length(Flat(way)), way.y)))
        .Yawed(Degrees(std::atan2(way.x, way.z)))
        .At(from);
}

Shape Beam(Vec3 from, Vec3 to, float thickness, Color color) {
    return Aimed(Box({thickness, Distance(from, to), thickness}, color), from, to);
}

Shape Rod(Vec3 from, Vec3 to, float thickness, Color color) {
    // A triangle's side is √3 times the radius to its corners, so `thickness` is the width of each
    // side.
    const float radius = thickness / std::sqrt(3.0f);
    return Aimed(Lathe(3, {{radius, 0}, {radius, Distance(from, to)}}, color), from, to);
}

Shape Sheet(const std::vector<Vec3>& points, Color color) {
    Shape sheet;
    sheet.AddFace(points, color);
    return sheet;
}

Shape Patch(float width, float height, Color color) {
    // The loop lies flat, so the height goes in as its z extent before Forward() stands it up.
    return Sheet(SquareLoop(width / 2, height / 2, 0), color).Forward();
}

Shape Disc(int sides, float radius, Color color) { return Sheet(RoundLoop(sides, radius, 0), color).Forward(); }

}  // namespace Engine::Kit
