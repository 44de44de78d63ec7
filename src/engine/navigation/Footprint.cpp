/*
 * Places rectangles on the ground and tests points and segments against them in the rectangle's
 * own frame, where its sides run along the axes.
 */
#include "engine/navigation/Footprint.h"

#include <cmath>

#include "engine/scene/Object.h"

namespace Engine {

Footprint Footprint::Of(const Object& object, Vec2 size, Vec2 localCenter) {
    const auto place = [&](Vec2 offset) {
        return OnPlane(object.TransformPoint({localCenter.x + offset.x, 0.0f, localCenter.y + offset.y}));
    };
    // Carrying the centre and two edge middles through the object's transform brings in its turn
    // and scale. A width of zero leaves no direction, so plain x stands in.
    const Vec2 center = place({0.0f, 0.0f});
    const Vec2 x = place({size.x / 2.0f, 0.0f}) - center;
    const Vec2 z = place({0.0f, size.y / 2.0f}) - center;
    const float halfWidth = Length(x);
    return {center, halfWidth > 0 ? x / halfWidth : Vec2(1.0f, 0.0f), {halfWidth, Length(z)}};
}

std::array<Vec2, 4> Footprint::Corners() const {
    const Vec2 x = axis * halfSize.x;
    const Vec2 z = Sideways(axis) * halfSize.y;
    return {center - x - z, center - x + z, center + x + z, center + x - z};
}

bool Footprint::Contains(Vec2 point) const { return glm::all(glm::lessThan(glm::abs(ToLocal(point)), halfSize)); }

bool Footprint::Crosses(Vec2 from, Vec2 to) const {
    // Apart exactly when one of the rectangle's axes, or the segment's normal, separates the two.
    const Vec2 middle = ToLocal((from + to) / 2.0f);
    // The centre cancels out here, which leaves half the segment as a direction.
    const Vec2 half = ToLocal(to) - middle;
    if (glm::any(glm::greaterThan(glm::abs(middle), halfSize + glm::abs(half)))) return false;
    const Vec2 normal = Sideways(half);
    return std::abs(glm::dot(middle, normal)) <= glm::dot(halfSize, glm::abs(normal));
}

Vec2 Footprint::WayOut(Vec2 point) const {
    const Vec2 local = ToLocal(point);
    const Vec2 depth = halfSize - glm::abs(local);
    // The nearer edge wins: at x = -0.8 with a half width of 1, the depth 0.2 takes the sign of x,
    // a move of -0.2 along the axis.
    return depth.x < depth.y ? axis * std::copysign(depth.x, local.x)
                             : Sideways(axis) * std::copysign(depth.y, local.y);
}

}  // namespace Engine
