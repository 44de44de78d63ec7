#pragma once

#include "engine/math/Math.h"

namespace Engine {
class Object;
}

namespace Content {

// Where a level's view begins.
struct Viewpoint {
    Engine::Vec3 focus;  // the point on the ground that the rig hovers over
    float yaw = 0;       // degrees; 0 looks along z
};

// Adds the main camera, the touch input and the player's rig with its guns. The battle must be there already.
void BuildPlayerRig(Engine::Object& scene, const Viewpoint& viewpoint);

// Registers the template "EnemyCamera".
void RegisterRig();

}  // namespace Content
