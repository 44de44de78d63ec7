#pragma once

#include <vector>

#include "engine/mesh/Shape.h"

// The solids that every model is composed from. Unless it says otherwise, each stands on the origin: centred in x and
// z, and rising from y = 0. Round ones have a flat side towards +z, and their radius reaches to the corners.
namespace Engine::Kit {

// 12 triangles.
Shape Box(Vec3 size, Color color);

// A box with every edge cut off, `bevel` deep. 44 triangles.
Shape BevelBox(Vec3 size, float bevel, Color color);

// The four sides of a box, for where both ends are hidden. 8 triangles.
Shape Sleeve(Vec3 size, Color color);

// A ramp that is highest at the back (-z). 8 triangles.
Shape Wedge(Vec3 size, Color color);

// A pitched roof whose ridge runs along z. 8 triangles.
Shape Gable(Vec3 size, Color color);

// 4 triangles a side, less 4.
Shape Prism(int sides, float radius, float height, Color color);

// 2 triangles a side, less 2.
Shape Cone(int sides, float radius, float height, Color color);

// Spins a profile of (radius, height) points, listed from the bottom up, round the y axis. An end is closed only
// where the profile reaches radius 0.
Shape Lathe(int sides, const std::vector<Vec2>& profile, Color color);

// Centred on the origin. 20 triangles.
Shape Ball(float radius, Color color);

// A convex side view of (z, y) points, in either order, given a width along x.
Shape Extrusion(const std::vector<Vec2>& outline, float width, Color color);

// Any shape that stands on the origin, moved to stand on `from` and tipped to point at `to`.
Shape Aimed(const Shape& shape, Vec3 from, Vec3 to);

// A square bar between two points. 12 triangles.
Shape Beam(Vec3 from, Vec3 to, float thickness, Color color);

// A three-sided bar with open ends, for struts, ropes and aerials. 6 triangles.
Shape Rod(Vec3 from, Vec3 to, float thickness, Color color);

// One flat convex face, its points clockwise seen from the side that shows.
Shape Sheet(const std::vector<Vec3>& points, Color color);

// An upright rectangle centred on the origin and facing +z: a window, an eye, a marking. 2 triangles.
Shape Patch(float width, float height, Color color);

// Like a patch, but round.
Shape Disc(int sides, float radius, Color color);

}  // namespace Engine::Kit
