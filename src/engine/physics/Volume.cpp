#include "engine/physics/Volume.h"

#include <utility>

namespace Engine {
namespace {

constexpr float kTouchingGap = 0.0005f;  // metres; well above the rounding of a float across a battlefield
constexpr int kMaxRefinements = 24;

}  // namespace

Bounds Volume::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 half =
        glm::abs(axes[0]) * halfCore.x + glm::abs(axes[1]) * halfCore.y + glm::abs(axes[2]) * halfCore.z + radius;
    return {center - half, center + half};
}

Vec3 Volume::ClosestOnCore(Vec3 point) const {
    return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -halfCore, halfCore);
}

Vec3 Volume::ClosestPoint(Vec3 point) const { return MoveTowards(ClosestOnCore(point), point, radius); }

bool Volume::Touches(Vec3 point, float reach) const {
    const float limit = radius + reach + kTouchingGap;
    return DistanceSquared(ClosestOnCore(point), point) <= limit * limit;
}

bool Volume::Touches(const Volume& other) const {
    if (!Touches(other.center, other.OuterRadius())) return false;
    if (Touches(other.center, other.InnerRadius())) return true;

    // Going back and forth between the closest points of two convex shapes closes in on the gap between them.
    Vec3 theirs = other.center;
    for (int i = 0; i < kMaxRefinements; ++i) {
        const Vec3 ours = ClosestOnCore(theirs);
        const Vec3 before = std::exchange(theirs, other.ClosestOnCore(ours));
        if (Distance(ours, theirs) <= radius + other.radius + kTouchingGap) return true;
        if (Distance(before, theirs) < kTouchingGap) break;
    }
    return false;
}

// Newton's method on the gap, which is convex along a line: it never steps past the surface, and once the gap grows
// it grows for good.
std::optional<Volume::Entry> Volume::Cast(const Ray& ray, float maxDistance, float sphereRadius) const {
    const Quat toLocal = glm::conjugate(rotation);
    const Ray local{toLocal * (ray.origin - center), toLocal * ray.direction};
    float travelled = 0;
    Vec3 normal = -local.direction;
    for (int i = 0; i < kMaxRefinements && travelled <= maxDistance; ++i) {
        const Vec3 point = local.At(travelled);
        const Vec3 away = point - glm::clamp(point, -halfCore, halfCore);
        const float toCore = Length(away);
        if (toCore > kTouchingGap) normal = away / toCore;

        const float gap = toCore - radius - sphereRadius;
        if (gap <= kTouchingGap) return Entry{travelled, rotation * normal};
        const float closing = -Dot(normal, local.direction);
        if (!(closing > 0)) break;
        travelled += gap / closing;
    }
    return std::nullopt;
}

}  // namespace Engine
