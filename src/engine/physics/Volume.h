#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace Engine {

// A convex shape in world space: every point within `radius` of a box, its core. That one form is a sphere (no core),
// a capsule (a core with height alone) and a box (no radius), so each test below is written once.
struct Volume {
    struct Entry {
        float distance = 0;
        Vec3 normal;
    };

    Vec3 center;
    Quat rotation;
    Vec3 halfCore;
    float radius = 0;

    Bounds WorldBounds() const;

    // The largest sphere round the centre that fits inside, and the smallest that holds it all.
    float InnerRadius() const { return std::min({halfCore.x, halfCore.y, halfCore.z}) + radius; }
    float OuterRadius() const { return Length(halfCore) + radius; }

    // The point itself if it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;

    bool Touches(Vec3 point, float reach) const;
    bool Touches(const Volume& other) const;

    // Where a sphere that moves along the ray first touches; at distance 0 if it does from the start.
    std::optional<Entry> Cast(const Ray& ray, float maxDistance, float sphereRadius = 0) const;

private:
    Vec3 ClosestOnCore(Vec3 point) const;
};

}  // namespace Engine
