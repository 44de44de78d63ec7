#pragma once

#include <vector>

#include "content/terrain/TerrainPlan.h"

namespace Engine {
class Object;
}

namespace Content {

// The height of every water surface. Land that units walk on is at 0.
inline constexpr float kWaterLevel = -0.45f;

// A way that units take. Scenery keeps off it, and where it goes from bank to bank it gets a bridge.
struct Route {
    std::vector<Engine::Vec3> points;  // a few metres apart where it bends
    float width = 5;
    bool worn = true;   // shows as a road
    bool gate = false;  // starts inside an enemy bunker, so that nobody is seen to appear from nowhere
};

// A place that scenery keeps out of: a prop, a post, a landing pad. No bridge is built on one, so that a level may put
// a breakable bridge there.
struct Clearing {
    Engine::Vec3 center;
    float radius = 3;
};

// Adds to a level's scene everything that does not fight: ground, water and scenery with their colliders, the
// navigation surface, the "Directional Light" and the sky.
void BuildTerrain(Engine::Object& scene, const TerrainPlan& plan, const std::vector<Route>& routes,
                  const std::vector<Clearing>& clearings);

// Registers the environment scenes "Morning", "Noon", "Evening" and "Overcast".
void RegisterEnvironments();

}  // namespace Content
