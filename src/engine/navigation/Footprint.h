#pragma once

#include <array>

#include "engine/math/Math.h"

namespace Engine {

class Object;

// Navigation works on the ground plane: a point is (x, z).
inline Vec2 OnPlane(Vec3 point) { return {point.x, point.z}; }
// A quarter turn of a direction on the plane.
inline Vec2 Sideways(Vec2 direction) { return {-direction.y, direction.x}; }

// A turned rectangle on the ground plane.
struct Footprint {
    Vec2 center;
    Vec2 axis{1.0f, 0.0f};  // the direction of its own x
    Vec2 halfSize;

    static Footprint Of(const Object& object, Vec2 size, Vec2 localCenter = Vec2(0.0f));

    Footprint Grown(float margin) const { return {center, axis, halfSize + margin}; }
    std::array<Vec2, 4> Corners() const;
    bool Contains(Vec2 point) const;
    // Whether the segment between the two points touches the rectangle.
    bool Crosses(Vec2 from, Vec2 to) const;
    // The shortest move that takes a point inside the rectangle to its edge.
    Vec2 WayOut(Vec2 point) const;

private:
    Vec2 ToLocal(Vec2 point) const {
        return {glm::dot(point - center, axis), glm::dot(point - center, Sideways(axis))};
    }
};

}  // namespace Engine
