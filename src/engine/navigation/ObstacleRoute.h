#pragma once

#include <span>
#include <vector>

#include "engine/navigation/Footprint.h"

namespace Engine {

class NavMesh;

// Whether a body of that radius would touch an obstacle between the two points. An obstacle that covers either point
// does not count, since no way round it could help.
bool IsObstructed(Vec2 from, Vec2 to, float radius, std::span<const Footprint> obstacles);

// Whether a body of that radius can stand there: clear of the obstacles, and on the mesh if there is one.
bool IsFree(Vec2 point, float radius, std::span<const Footprint> obstacles, const NavMesh* mesh);

// The turning points of the shortest way round the obstacles near `from`, last one first. Empty if there is no way.
// Turns on the `shore`, if one is given, are a last resort.
std::vector<Vec2> RouteAround(Vec2 from, Vec2 to, float radius, std::span<const Footprint> obstacles,
                              const NavMesh* mesh, const NavMesh* shore);

}  // namespace Engine
