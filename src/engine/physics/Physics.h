#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

// Questions about the colliders that are on, solid ones and triggers alike. The answers see objects where they stand
// now, also before the first step and while paused. A change of layer counts from the next frame at the latest.
class Physics {
public:
    static constexpr float kGravity = 18;  // metres a second squared; the real figure looks floaty from far above

    // The nearest hit. A ray does not hit a collider that it starts in.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All());

    // Whether any point of the line lies in a collider.
    static bool Linecast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All());

    // In the order in which they were switched on.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
    static bool CheckSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());

    // The layer matrix, which filters both contacts and trigger events. At first every layer meets every other.
    static void IgnoreCollisions(Layer layer, LayerMask others);

    // Colliders that are on, for leak checks; and the bodies that the simulation is moving now.
    static int BodyCount();
    static int AwakeBodyCount();

    // Moves the bodies by this frame's game time and delivers trigger events. Neither happens while paused.
    static void Step();
};

}  // namespace Engine
