#pragma once

#include <vector>

#include "content/terrain/Landform.h"

namespace Content {

// Whether the ground holds a walker at the point, (x, z) in metres, or water lies over the bed there. Bridges, which
// come with the routes, are not counted.
bool IsDry(const Landform& land, Engine::Vec2 point);

// Adds what bodies, shots and walkers meet: the "Ground" colliders, and the water's trigger and obstacles.
void AddFooting(Engine::Object& parent, const Landform& land);

// Adds the navigation surface. It covers only the part of the land that is fought over, being slow to build.
void AddNavigation(Engine::Object& parent, const std::vector<Route>& routes, const std::vector<Clearing>& clearings);

}  // namespace Content
