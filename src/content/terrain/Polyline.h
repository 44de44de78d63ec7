#pragma once

#include <vector>

#include "engine/math/Math.h"

// Geometry on the map, where a point is (x, z).
namespace Content {

using Polyline = std::vector<Engine::Vec2>;

inline Engine::Vec2 OnMap(Engine::Vec3 point) { return {point.x, point.z}; }
inline Engine::Vec3 InWorld(Engine::Vec2 point, float height = 0) { return {point.x, height, point.y}; }
inline Engine::Vec2 RightOf(Engine::Vec2 direction) { return {direction.y, -direction.x}; }

// Yaws are degrees clockwise from +z.
Engine::Vec2 Heading(float yaw);
float YawOf(Engine::Vec2 direction);

// Negative to the left of the line, which needs at least one point.
float SignedDistance(const Polyline& line, Engine::Vec2 point);

// The same line with its corners rounded off.
Polyline Rounded(const Polyline& line);

// The same line with its points about `step` metres apart.
Polyline Resampled(const Polyline& line, float step);

// The way that the line runs at one of its points.
Engine::Vec2 DirectionAt(const Polyline& line, std::size_t index);

}  // namespace Content
