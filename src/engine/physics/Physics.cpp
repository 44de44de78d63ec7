/*
 * Answers questions about colliders and runs the physics frame. Each spatial query asks the
 * ColliderIndex for candidates near the ray, line or sphere, then tests their true volumes. Step
 * tidies the index, moves the bodies and then looks for trigger contacts.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Time.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Triggers.h"

namespace Engine {
namespace {

Bounds BoundsOfSphere(Vec3 center, float radius) { return {center - radius, center + radius}; }

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (const ColliderIndex::Item* item : Facility<ColliderIndex>().Along(ray, maxDistance, layers)) {
        const auto entry = item->volume.Cast(ray, maxDistance);
        // A distance of 0 means that the ray starts inside. Of two equally near hits the first
        // listed stays.
        if (!entry || entry->distance == 0 || (nearest && entry->distance >= nearest->distance)) continue;
        nearest = RayHit{item->collider, ray.At(entry->distance), entry->normal, entry->distance};
    }
    return nearest;
}

bool Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers) {
    const Ray ray{from, Normalized(to - from)};
    // Unlike Raycast, this counts a collider that the line starts in.
    const auto crosses = [&](const auto* item) { return item->volume.Cast(ray, Distance(from, to)).has_value(); };
    return std::ranges::any_of(Facility<ColliderIndex>().Near(Bounds{from, from}.Including(to), layers), crosses);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    ColliderIndex::Items items = Facility<ColliderIndex>().Near(BoundsOfSphere(center, radius), layers);
    std::erase_if(items, [&](const auto* item) { return !item->volume.Touches(center, radius); });
    // Ids rise in the order of switching on, which makes the result independent of the index's own
    // order.
    std::ranges::sort(items, {}, &ColliderIndex::Item::id);

    std::vector<Collider*> found(items.size());
    std::ranges::transform(items, found.begin(), &ColliderIndex::Item::collider);
    return found;
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask layers) {
    const auto touches = [&](const auto* item) { return item->volume.Touches(center, radius); };
    return std::ranges::any_of(Facility<ColliderIndex>().Near(BoundsOfSphere(center, radius), layers), touches);
}

void Physics::IgnoreCollisions(Layer layer, LayerMask others) { Facility<LayerMatrix>().Ignore(layer, others); }

int Physics::BodyCount() { return Facility<ColliderIndex>().Count(); }

int Physics::AwakeBodyCount() { return Facility<Dynamics>().AwakeCount(); }

void Physics::Step() {
    Facility<ColliderIndex>().Tidy();
    // Paused frames still tidy the index, on which the queries rely.
    if (Time::Delta() <= 0) return;
    Facility<Dynamics>().Step(Time::Delta());
    // Comes after the bodies, so that contacts are judged by their new poses.
    Facility<Triggers>().Step();
}

}  // namespace Engine
