/*
 * Takes five planes from a view-projection matrix and tests spheres and boxes by their height
 * above each.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

namespace Engine {

namespace {

float HeightAbove(const Vec4& plane, Vec3 point) { return glm::dot(Vec3(plane), point) + plane.w; }

}  // namespace

Frustum::Frustum(const Mat4& viewProjection, Vec3 eye, Vec3 forward, float reach) {
    const Mat4 rows = glm::transpose(viewProjection);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1],
               Vec4(-forward, glm::dot(forward, eye) + reach)};
    // With unit normals, HeightAbove gives a true distance that a radius can be compared with.
    for (Vec4& plane : _planes) plane /= glm::length(Vec3(plane));
    for (std::size_t corner = 0; corner < _cornerRays.size(); ++corner) {
        // Two planes meet along the cross product of their normals, which may point either way, so
        // the ray is turned to face forward.
        const Vec3 edge = glm::normalize(glm::cross(Vec3(_planes[corner % 2]), Vec3(_planes[2 + corner / 2])));
        _cornerRays[corner] = glm::dot(edge, forward) > 0 ? edge : -edge;
    }
}

bool Frustum::SeesSphere(Vec3 center, float radius) const {
    return std::ranges::all_of(_planes, [&](const Vec4& plane) { return HeightAbove(plane, center) > -radius; });
}

bool Frustum::SeesBox(Vec3 center, Vec3 halfSize) const {
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // How far the box reaches towards the plane: half sizes (1, 2, 3) against the normal (0,
        // 1, 0) give 2.
        return HeightAbove(plane, center) > -glm::dot(glm::abs(Vec3(plane)), halfSize);
    });
}

}  // namespace Engine
