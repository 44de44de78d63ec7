/*
 * Turns debug shapes into stamps and bands on the Gizmos layer. One shared Pen holds the colour,
 * the matrix and the builder; DrawAll lends it the builder while the world's components draw, and
 * shapes asked for at any other time are dropped. The wire shapes are made of DrawLine calls, so
 * they follow the same rule.
 */
#include "engine/render/Gizmos.h"

#include <cmath>

#include "engine/base/Facility.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/World.h"

namespace Engine::Gizmos {

namespace {

// The width grows with distance, so lines look equally thick near and far: 10 metres away it is 8
// millimetres either side.
constexpr float kLineWidth = 0.0008f;  // metres either side, for each metre from the eye
constexpr int kCircleSegments = 32;

struct Pen {
    bool shown = false;
    Ref<Object> selected;
    DrawListBuilder* builder = nullptr;  // only during the pass
    Color color{1, 1, 1, 1};
    Mat4 matrix{1};

    Vec3 Point(Vec3 local) const { return matrix * Vec4(local, 1); }
    // Zero as the fourth component leaves the matrix's translation out, so edges turn and scale
    // but do not move.
    Vec3 Vector(Vec3 local) const { return matrix * Vec4(local, 0); }
};

// Calls `visit` for each axis of a box with the three half-edges, that axis's first.
template <class Visit>
void ForEachAxis(Vec3 halfSize, Visit visit) {
    const glm::mat3 edges(halfSize.x, 0, 0, 0, halfSize.y, 0, 0, 0, halfSize.z);
    for (int axis = 0; axis < 3; ++axis) visit(edges[axis], edges[(axis + 1) % 3], edges[(axis + 2) % 3]);
}

}  // namespace

void Show(bool shown) { Facility<Pen>().shown = shown; }

void Select(Object* object) { Facility<Pen>().selected = object; }

void DrawAll(DrawListBuilder& builder) {
    Pen& pen = Facility<Pen>();
    if (!pen.shown) return;
    pen.builder = &builder;
    World::DrawGizmos(pen.selected.Get());
    // The builder is borrowed, so the pointer must not outlast this call.
    pen.builder = nullptr;
}

void SetColor(Color color, const Mat4& localToWorld) {
    Pen& pen = Facility<Pen>();
    pen.color = color;
    pen.matrix = localToWorld;
}

void DrawLine(Vec3 from, Vec3 to) {
    const Pen& pen = Facility<Pen>();
    if (!pen.builder) return;
    from = pen.Point(from);
    to = pen.Point(to);
    const Vec3 sight = from - pen.builder->Eye();
    const Vec3 across = glm::cross(to - from, sight);
    // The length is zero when the line has no extent or points straight at the eye; there is then
    // no sideways direction, and dividing by it would fail.
    if (const float length = glm::length(across); length > 0) {
        // The band lies square to the sight line at `from`, and that end's distance sets the width
        // of both.
        const Vec3 side = across * (kLineWidth * glm::length(sight) / length);
        pen.builder->AddBand(StampLayer::Gizmos, {from, side, {pen.color}}, {to, side, {pen.color}});
    }
}

void DrawCube(Vec3 center, Vec3 size) {
    const Pen& pen = Facility<Pen>();
    if (!pen.builder) return;
    ForEachAxis(size * 0.5f, [&](Vec3 out, Vec3 right, Vec3 up) {
        // Two faces on each of three axes make six stamps.
        for (const Vec3 face : {center - out, center + out}) {
            pen.builder->AddStamp(StampLayer::Gizmos, Stamp::Square, pen.Point(face), pen.Vector(right), pen.Vector(up),
                                  {pen.color});
        }
    });
}

void DrawWireCube(Vec3 center, Vec3 size) {
    ForEachAxis(size * 0.5f, [&](Vec3 along, Vec3 right, Vec3 up) {
        // Four edges run along each axis, twelve in all.
        for (const Vec3 corner : {right + up, right - up, up - right, -right - up}) {
            DrawLine(center + corner - along, center + corner + along);
        }
    });
}

void DrawSphere(Vec3 center, float radius) {
    const Pen& pen = Facility<Pen>();
    if (pen.builder) {
        // The scaled local x axis alone sets the size, and the disc is spread along the view's
        // axes so that it faces the viewer.
        const float reach = glm::length(pen.Vector({radius, 0, 0}));
        pen.builder->AddStamp(StampLayer::Gizmos, Stamp::Disc, pen.Point(center), pen.builder->ViewRight() * reach,
                              pen.builder->ViewUp() * reach, {pen.color});
    }
}

void DrawWireSphere(Vec3 center, float radius) {
    ForEachAxis(Vec3(radius), [&](Vec3 /*axis*/, Vec3 right, Vec3 up) {
        const auto rim = [&](int segment) {
            const float angle = 2 * kPi * static_cast<float>(segment) / kCircleSegments;
            return center + right * std::cos(angle) + up * std::sin(angle);
        };
        // The last segment ends at a full turn, which closes the circle. Three circles make 96
        // lines.
        for (int segment = 0; segment < kCircleSegments; ++segment) DrawLine(rim(segment), rim(segment + 1));
    });
}

}  // namespace Engine::Gizmos
