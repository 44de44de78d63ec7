#pragma once

#include <array>

#include "engine/math/Math.h"

namespace Engine {

// The part of the world that a camera sees.
class Frustum {
public:
    Frustum() = default;
    // `reach` is how far along `forward` anything can be seen.
    Frustum(const Mat4& viewProjection, Vec3 eye, Vec3 forward, float reach);

    // These may say yes to a shape that just misses a corner, and never say no to one that is in view.
    bool SeesSphere(Vec3 center, float radius) const;
    bool SeesBox(Vec3 center, Vec3 halfSize) const;

    // Unit vectors from the eye through the corners of the view.
    const std::array<Vec3, 4>& CornerRays() const { return _cornerRays; }

private:
    std::array<Vec4, 5> _planes{};  // facing inward; the four sides meet at the eye, so no near plane is needed
    std::array<Vec3, 4> _cornerRays{};
};

}  // namespace Engine
