#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Lighting.h"

namespace Engine {

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;

    DrawStats& operator+=(DrawStats other) {
        drawCalls += other.drawCalls;
        triangles += other.triangles;
        return *this;
    }
};

// A material, a byte to each channel.
struct InstancePaint {
    std::array<std::uint8_t, 4> color;
    std::array<std::uint8_t, 4> overlay;
    std::array<std::uint8_t, 4> traits;  // 255 for: unlit, additive; the other two are spare
};

// One drawn copy of a mesh.
struct MeshInstance {
    std::array<Vec4, 3> rows;  // of the local-to-world matrix
    InstancePaint paint;
};

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

// All copies of one mesh in a pass.
struct MeshBatch {
    SharedMesh mesh;
    std::vector<MeshInstance> instances;

    int Triangles() const;
    // A batch with few triangles is not worth a draw call: the back end merges all such batches of a pass into one.
    bool IsMerged() const;
};

enum class Pass { Shadow, Solid, Ground, Water, Fading, Glowing };
inline constexpr std::size_t kPassCount = 6;

// A corner of a stamped quad. The colour is already lit and multiplied by its opacity.
struct StampVertex {
    Vec3 position;
    Vec2 uv;
    std::array<std::uint8_t, 4> color;
};

// A point light is a lamp whose cone takes in everything.
struct Lamp {
    Vec3 position{0};
    float range = 1;
    Vec3 color{0};
    Vec3 direction{0, -1, 0};
    float cosOuter = -2;
    float cosInner = -1;
};

// Everything that one frame shows of the world, culled and batched, in terms of no graphics API. This is the port
// between the engine and a renderer.
struct DrawList {
    static constexpr DrawStats kPresenting{1, 1};  // putting the finished world on the screen
    static constexpr std::size_t kMaxLamps = 6;
    static constexpr int kShadowGrid = 512;  // the shadow map moves in steps of one such part, so edges do not crawl

    Mat4 viewProjection{1};
    Mat4 screenProjection{1};  // from reference pixels
    Vec3 eye{0};
    float time = 0;  // seconds, for moving water
    bool showsSky = false;

    Lighting lighting;
    Vec3 toSun{0, 1, 0};
    Vec3 sunColor{0};
    Mat4 shadowProjection{1};
    float shadowSpan = 1;  // metres that the shadow map covers
    std::vector<Lamp> lamps;

    std::array<std::vector<MeshBatch>, kPassCount> passes;
    std::vector<StampVertex> stamps;  // four corners a quad: decals, then effects from far to near, then gizmos
    std::vector<StampVertex> screenStamps;

    const std::vector<MeshBatch>& Batches(Pass pass) const { return passes[static_cast<std::size_t>(pass)]; }

    // What drawing the list costs, shadows included.
    DrawStats Stats() const;
};

// Gathers what the main camera sees now. The list is valid until the next call; with no camera it holds no world.
const DrawList& BuildDrawList();

}  // namespace Engine
