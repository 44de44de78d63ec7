#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
};

// Coloured triangles. A triangle's front is the side that Cross(b - a, c - a) points to.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // three for each triangle
    Bounds bounds;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

// Meshes never change once built, so any number of renderers share one.
using SharedMesh = std::shared_ptr<const Mesh>;

}  // namespace Engine
