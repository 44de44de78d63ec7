/*
 * Edits a list of coloured triangles by value: apart from AddFace and +=, which change the shape
 * itself, an operation works on a copy and returns it. Changes to single corners pass through
 * WithCorners. No normal is stored; it follows from the order of a triangle's corners when asked
 * for, so an operation that reflects must also swap two corners. ToMesh ends the chain by writing
 * out the triangles as vertices.
 */
#include "engine/mesh/Shape.h"

#include <cstdint>
#include <utility>

namespace Engine {
namespace {

constexpr float kSliverArea = 1e-7f;
constexpr float kSameDirection = 0.95f;  // the cosine of about 18 degrees

Vec3 AreaVector(Vec3 a, Vec3 b, Vec3 c) { return Cross(b - a, c - a) / 2.0f; }

// A point in -1..1 on each axis that depends only on the place, to the centimetre, and the seed.
Vec3 NoiseAt(Vec3 place, int seed) {
    constexpr float kCellsPerMetre = 101;  // odd, so that round dimensions do not lie between two cells
    constexpr float kCellOffset = 0.317f;
    auto hash = static_cast<std::uint32_t>(seed);
    const auto stir = [&hash](std::uint32_t value) {
        hash = (hash ^ value) * 0x9E3779B1U;
        hash ^= hash >> 15;
        return static_cast<float>(hash & 0xFFFFU) / 0x8000 - 1;
    };
    for (int axis = 0; axis < 3; ++axis) {
        // At 0.5 m the product is 50.5, right between two cells; the offset makes it 50.817, which
        // stays in cell 51 despite small rounding errors in the position.
        stir(static_cast<std::uint32_t>(RoundToInt(place[axis] * kCellsPerMetre + kCellOffset)));
    }
    // Braces run the calls from left to right, and each one stirs the shared hash, so the axes
    // differ and a seed repeats its result.
    return {stir(1), stir(2), stir(3)};
}

}  // namespace

Vec3 Shape::Triangle::Normal() const {
    const Vec3 area = AreaVector(corners[0].position, corners[1].position, corners[2].position);
    const float length = Length(area);
    return length > 0 ? area / length : kUp;
}

void Shape::AddFace(std::span<const Vec3> points, Color color) {
    // A fan round the first point: four points give 0-1-2 and 0-2-3, and fewer than three give
    // nothing.
    for (std::size_t i = 2; i < points.size(); ++i) {
        if (Length(AreaVector(points[0], points[i - 1], points[i])) < kSliverArea) continue;
        _triangles.push_back({{Corner{points[0], color}, Corner{points[i - 1], color}, Corner{points[i], color}}});
    }
}

Shape& Shape::operator+=(const Shape& other) {
    _triangles.insert(_triangles.end(), other._triangles.begin(), other._triangles.end());
    return *this;
}

// `change` sees one corner at a time. Triangles hold their own copies of a corner where they meet,
// so it must treat equal positions alike or the surface tears open.
template <class Change>
Shape Shape::WithCorners(Change change) const {
    Shape result = *this;
    for (Triangle& triangle : result._triangles) {
        for (Corner& corner : triangle.corners) change(corner);
    }
    return result;
}

Shape Shape::InsideOut() const {
    Shape result = *this;
    for (Triangle& triangle : result._triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    return result;
}

Shape Shape::At(Vec3 offset) const {
    return WithCorners([offset](Corner& corner) { corner.position += offset; });
}

Shape Shape::Turned(Quat rotation) const {
    return WithCorners([rotation](Corner& corner) { corner.position = rotation * corner.position; });
}

Shape Shape::Pitched(float degrees) const { return Turned(AngleAxis(degrees, kRight)); }
Shape Shape::Yawed(float degrees) const { return Turned(AngleAxis(degrees, kUp)); }
Shape Shape::Rolled(float degrees) const { return Turned(AngleAxis(degrees, kForward)); }

Shape Shape::Scaled(Vec3 factors) const {
    const Shape result = WithCorners([factors](Corner& corner) { corner.position *= factors; });
    // One or three negative factors mirror the shape and turn its triangles back to front; two, as
    // in {-1, 1, -1}, are only a half turn.
    const bool reflects = factors.x * factors.y * factors.z < 0;
    return reflects ? result.InsideOut() : result;
}

Shape Shape::Row(int count, Vec3 step) const {
    Shape result;
    // Three copies stand at -1, 0 and 1 steps, four at -1.5, -0.5, 0.5 and 1.5.
    for (int i = 0; i < count; ++i) result += At(step * (static_cast<float>(2 * i + 1 - count) / 2));
    return result;
}

Shape Shape::Ring(int count) const {
    Shape result;
    for (int i = 0; i < count; ++i) result += Yawed(360 * static_cast<float>(i) / static_cast<float>(count));
    return result;
}

Shape Shape::TwoSided() const { return *this + InsideOut(); }

Shape Shape::Tapered(float topX, float topZ) const {
    // The extent is measured once, before a corner moves. With topX 0.5, a corner halfway up has
    // its x scaled by 0.75.
    return WithCorners([topX, topZ, extent = Extent()](Corner& corner) {
        corner.position *= Lerp(kOne, Vec3(topX, 1, topZ), InverseLerp(extent.min.y, extent.max.y, corner.position.y));
    });
}

Shape Shape::Roughened(float amount, int seed) const {
    return WithCorners([amount, seed](Corner& corner) { corner.position += NoiseAt(corner.position, seed) * amount; });
}

Shape Shape::Without(Vec3 direction) const {
    Shape result = *this;
    // `direction` must have length 1 for the dot product to be a cosine.
    std::erase_if(result._triangles,
                  [direction](const Triangle& triangle) { return Dot(triangle.Normal(), direction) > kSameDirection; });
    return result;
}

Shape Shape::Topped(Color color, float minRise) const {
    Shape result = *this;
    for (Triangle& triangle : result._triangles) {
        // A minRise of 0.5 takes in faces up to 60 degrees from level.
        if (triangle.Normal().y < minRise) continue;
        for (Corner& corner : triangle.corners) corner.color = color;
    }
    return result;
}

Shape Shape::Blended(Color towards, float amount) const {
    return WithCorners([towards, amount](Corner& corner) { corner.color = Lerp(corner.color, towards, amount); });
}

Shape Shape::Shaded(float brightness) const {
    return WithCorners([brightness, extent = Extent()](Corner& corner) {
        const float height = InverseLerp(extent.min.y, extent.max.y, corner.position.y);
        corner.color = corner.color.Shaded(Lerp(brightness, 1.0f, height));
    });
}

Bounds Shape::Extent() const {
    if (_triangles.empty()) return {kZero, kZero};
    const Vec3 first = _triangles[0].corners[0].position;
    Bounds extent{first, first};
    for (const Triangle& triangle : _triangles) {
        for (const Corner& corner : triangle.corners) extent = extent.Including(corner.position);
    }
    return extent;
}

SharedMesh Shape::ToMesh() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->bounds = Extent();
    for (const Triangle& triangle : _triangles) {
        const Vec3 normal = triangle.Normal();
        for (const Corner& corner : triangle.corners) {
            // Taken before the push, the size is the new vertex's index. Vertices are not shared,
            // as each carries its face's normal: a box of 12 triangles gets 36.
            mesh->indices.push_back(static_cast<std::uint32_t>(mesh->vertices.size()));
            mesh->vertices.push_back({corner.position, normal, corner.color});
        }
    }
    return mesh;
}

}  // namespace Engine
