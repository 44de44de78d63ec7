#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/mesh/Mesh.h"

namespace Engine {

// Coloured triangles on their way to becoming a flat-shaded mesh. Shapes come from the kit (Kit.h), are merged with
// `+`, and every operation returns a changed copy, so that a model reads as a sum of placed parts:
//
//     const Shape wheel = Kit::Prism(8, 0.5f, 0.3f, kTyre).Sideways();
//     const SharedMesh cart = (Kit::Box({2, 1, 3}, kWood).At(0, 0.5f, 0) + wheel.At(1, 0.5f, 0).Mirrored()).ToMesh();
class Shape {
public:
    struct Corner {
        Vec3 position;
        Color color;
    };

    // Clockwise seen from outside.
    struct Triangle {
        std::array<Corner, 3> corners;

        Vec3 Normal() const;
    };

    // Adds a flat convex face whose points run clockwise seen from outside. Slivers without area are left out.
    void AddFace(std::span<const Vec3> points, Color color);

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape left, const Shape& right) { return left += right; }

    // Placing. Angles are degrees about the origin: pitch tips the top forward, yaw turns it clockwise seen from
    // above, and roll tips the top to the left.
    [[nodiscard]] Shape At(Vec3 offset) const;
    [[nodiscard]] Shape At(float x, float y, float z) const { return At(Vec3(x, y, z)); }
    [[nodiscard]] Shape Turned(Quat rotation) const;
    [[nodiscard]] Shape Pitched(float degrees) const;
    [[nodiscard]] Shape Yawed(float degrees) const;
    [[nodiscard]] Shape Rolled(float degrees) const;
    [[nodiscard]] Shape Scaled(Vec3 factors) const;
    [[nodiscard]] Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
    [[nodiscard]] Shape Centered() const { return At(-Extent().Center()); }
    // Lays a standing shape down to point along +z, like a gun barrel.
    [[nodiscard]] Shape Forward() const { return Pitched(90); }
    // Lays a standing shape down to point along +x, like an axle.
    [[nodiscard]] Shape Sideways() const { return Rolled(-90); }

    // Copying.
    [[nodiscard]] Shape Flipped() const { return Scaled({-1, 1, 1}); }
    [[nodiscard]] Shape Mirrored() const { return *this + Flipped(); }
    // Copies `step` apart, centred on where the shape is.
    [[nodiscard]] Shape Row(int count, Vec3 step) const;
    // Copies spread evenly round the y axis.
    [[nodiscard]] Shape Ring(int count) const;
    // Makes a sheet visible from behind too.
    [[nodiscard]] Shape TwoSided() const;

    // Deforming. A taper scales the top towards the y axis and leaves the bottom as it is.
    [[nodiscard]] Shape Tapered(float topX, float topZ) const;
    [[nodiscard]] Shape Tapered(float top) const { return Tapered(top, top); }
    // Nudges every corner by up to `amount` on each axis. Corners that met still meet, and a seed gives one result.
    [[nodiscard]] Shape Roughened(float amount, int seed = 0) const;
    // Leaves out the faces that look in a direction, to save triangles that nobody will see.
    [[nodiscard]] Shape Without(Vec3 direction) const;

    // Painting.
    // Paints the faces that look upward: `minRise` is the least y of their normals.
    [[nodiscard]] Shape Topped(Color color, float minRise = 0.5f) const;
    [[nodiscard]] Shape Blended(Color towards, float amount) const;
    // Darkens towards the bottom, where `brightness` of the colour is left, as if less sky reached there.
    [[nodiscard]] Shape Shaded(float brightness) const;

    const std::vector<Triangle>& Triangles() const { return _triangles; }

    // The box round the shape; all zero when it is empty.
    Bounds Extent() const;

    SharedMesh ToMesh() const;

private:
    template <class Change>
    Shape WithCorners(Change change) const;
    Shape InsideOut() const;

    std::vector<Triangle> _triangles;
};

}  // namespace Engine
