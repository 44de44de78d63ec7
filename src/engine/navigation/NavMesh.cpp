/*
 * Builds a flat navigation mesh from rectangles with Recast and answers path queries on it with
 * Detour. Build lays a grid of walkable cells, marks the blocked and then the walkable areas,
 * traces what is left into polygons and loads them into a mesh for the query; a step that fails
 * makes it return null. The queries work on Spots, a point with the polygon it lies on, where
 * polygon 0 means that no mesh was found.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

constexpr float kFinestCell = 0.5f;      // metres
constexpr float kMostCellsAcross = 320;  // a bigger field gets coarser cells, which bounds the time to build
constexpr float kCellHeight = 0.01f;
constexpr int kHeadroomCells = 3;
constexpr int kSmallestIslandCells = 16;
constexpr int kMergeRegionCells = 400;
constexpr float kEdgeErrorCells = 1.1f;
constexpr int kLongestEdgeCells = 40;
constexpr int kSearchNodes = 2048;
constexpr int kLongestPath = 256;  // polygons

// Passes polygons that have some flag set, which is why FillMesh sets one on each.
const dtQueryFilter kEveryPolygon;

// A point as Detour takes it. The mesh lies at height 0, whatever the field's own height.
struct MeshPoint : std::array<float, 3> {
    MeshPoint(Vec2 point = Vec2(0.0f)) : array{point.x, 0.0f, point.y} {}
    Vec2 Flat() const { return {(*this)[0], (*this)[2]}; }
};

// Ties a Recast allocation to its own release function, so that an early return frees it too.
template <class T>
auto Owned(T* allocation, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(allocation, release);
}

bool LayField(rcContext& context, const Footprint& field, float cell, rcCompactHeightfield& cells) {
    const MeshPoint low(field.center - field.halfSize);
    MeshPoint high(field.center + field.halfSize);
    high[1] = 1.0f;
    int width = 0;
    int depth = 0;
    rcCalcGridSize(low.data(), high.data(), cell, &width, &depth);
    const auto solid = Owned(rcAllocHeightfield(), rcFreeHeightField);
    // The size is rounded to whole cells, so a field narrower than half a cell has none.
    if (width <= 0 || depth <= 0) return false;
    if (!rcCreateHeightfield(&context, *solid, width, depth, low.data(), high.data(), cell, kCellHeight)) return false;
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) rcAddSpan(&context, *solid, x, z, 0, 1, RC_WALKABLE_AREA, 1);
    }
    return rcBuildCompactHeightfield(&context, kHeadroomCells, 1, *solid, cells);
}

void MarkArea(const Footprint& area, unsigned char kind, rcCompactHeightfield& cells) {
    const Vec2 origin(cells.bmin[0], cells.bmin[2]);
    const float reach = Length(area.halfSize);
    const Vec2 limit(cells.width, cells.height);
    // The reach is the rectangle's half diagonal, so the window holds it however it is turned.
    // Clamping cuts off what lies outside the field, and the 1 added to the upper end makes up for
    // its being exclusive.
    const glm::ivec2 low(glm::clamp((area.center - reach - origin) / cells.cs, Vec2(0.0f), limit));
    const glm::ivec2 high(glm::clamp((area.center + reach - origin) / cells.cs + 1.0f, Vec2(0.0f), limit));
    for (int z = low.y; z < high.y; ++z) {
        for (int x = low.x; x < high.x; ++x) {
            if (!area.Contains(origin + (Vec2(x, z) + 0.5f) * cells.cs)) continue;
            // LayField put a single span in each cell, so the cell's first index is the only one.
            cells.areas[cells.cells[x + z * cells.width].index] = kind;
        }
    }
}

bool TracePolygons(rcContext& context, float clearance, rcCompactHeightfield& cells, rcPolyMesh& polygons) {
    const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
    // The steps build on each other in this order. Erosion comes after the marking, so the
    // clearance is kept from blocked areas as well as from the field's border; it rounds up, so
    // 0.6 m with cells of 0.5 m counts as two. A field with nothing left to walk on has no
    // contours and fails.
    return rcErodeWalkableArea(&context, static_cast<int>(std::ceil(clearance / cells.cs)), cells) &&
           rcBuildDistanceField(&context, cells) &&
           rcBuildRegions(&context, cells, 0, kSmallestIslandCells, kMergeRegionCells) &&
           rcBuildContours(&context, cells, kEdgeErrorCells, kLongestEdgeCells, *contours) && contours->nconts > 0 &&
           rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons);
}

bool FillMesh(rcPolyMesh& polygons, dtNavMesh& mesh) {
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableClimb = 1.0f;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return false;
    // On success the mesh owns the data and frees it; until then it has to be freed here.
    if (dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA))) return true;
    dtFree(data);
    return false;
}

}  // namespace

void NavMesh::Release::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMesh::Release::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

std::unique_ptr<NavMesh> NavMesh::Build(const Footprint& field, float clearance, std::span<const Footprint> blocked,
                                        std::span<const Footprint> walkable) {
    rcContext context(false);
    // A field 100 m across keeps the finest cell of 0.5 m; one 320 m across gets cells of 1 m.
    const float cell = std::max(kFinestCell, 2.0f * std::max(field.halfSize.x, field.halfSize.y) / kMostCellsAcross);
    const auto cells = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (!LayField(context, field, cell, *cells)) return nullptr;
    for (Footprint area : blocked) {
        area.halfSize = glm::max(area.halfSize, 0.75f * cell);  // or a thin wall could slip between the cells' centres
        MarkArea(area, RC_NULL_AREA, *cells);
    }
    // Marked last, so ground that is in both lists ends up walkable.
    for (const Footprint& area : walkable) MarkArea(area, RC_WALKABLE_AREA, *cells);

    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    auto result = std::make_unique<NavMesh>();
    result->_mesh.reset(dtAllocNavMesh());
    result->_query.reset(dtAllocNavMeshQuery());
    const bool built = TracePolygons(context, clearance, *cells, *polygons) && FillMesh(*polygons, *result->_mesh) &&
                       dtStatusSucceed(result->_query->init(result->_mesh.get(), kSearchNodes));
    return built ? std::move(result) : nullptr;
}

NavMesh::Spot NavMesh::Nearest(Vec2 point) const {
    for (const float reach : {1.0f, 16.0f, 4096.0f}) {
        const std::array<float, 3> box{reach, 1.0f, reach};
        dtPolyRef polygon = 0;
        MeshPoint found;
        _query->findNearestPoly(MeshPoint(point).data(), box.data(), &kEveryPolygon, &polygon, found.data());
        // The first box reaches 1.41 m at its corners, so a hit there may be farther than a point
        // just outside one of its sides; only a hit within the reach is sure to be the nearest.
        // Otherwise a wider box is tried.
        if (polygon && Distance(found.Flat(), point) <= reach) return {found.Flat(), polygon};
    }
    return {point, 0};
}

void NavMesh::FindPath(const Spot& from, const Spot& goal, std::vector<Vec2>& corners) const {
    if (!from.polygon || !goal.polygon || InSight(from, goal.point)) {
        corners.push_back(goal.point);
        return;
    }
    const MeshPoint start(from.point);
    const MeshPoint end(goal.point);
    std::array<dtPolyRef, kLongestPath> path;
    int length = 0;
    // If the goal cannot be reached, Detour gives the path to the polygon nearest to it, and the
    // last corner then lies there.
    _query->findPath(from.polygon, goal.polygon, start.data(), end.data(), &kEveryPolygon, path.data(), &length,
                     kLongestPath);

    std::array<float, 3 * kLongestPath> points;
    int count = 0;
    _query->findStraightPath(start.data(), end.data(), path.data(), length, points.data(), nullptr, nullptr, &count,
                             kLongestPath);
    // Point 0 is the start itself.
    for (int i = 1; i < count; ++i) corners.emplace_back(points[3 * i], points[3 * i + 2]);
}

bool NavMesh::InSight(const Spot& from, Vec2 to) const {
    dtRaycastHit hit{};
    const dtStatus status =
        _query->raycast(from.polygon, MeshPoint(from.point).data(), MeshPoint(to).data(), &kEveryPolygon, 0, &hit);
    // A ray that gets through has a huge t. Over 10 m the limit forgives a wall in the last
    // centimetre.
    return dtStatusSucceed(status) && hit.t > 0.999f;  // a corner lies exactly on an edge
}

NavMesh::Spot NavMesh::Slide(const Spot& from, Vec2 to) const {
    std::array<dtPolyRef, 16> visited;
    int count = 0;
    MeshPoint reached;
    _query->moveAlongSurface(from.polygon, MeshPoint(from.point).data(), MeshPoint(to).data(), &kEveryPolygon,
                             reached.data(), visited.data(), &count, static_cast<int>(visited.size()));
    // The last polygon visited is the one under the point reached. None visited means that the
    // move failed, and the spot stays.
    return count > 0 ? Spot{reached.Flat(), visited[count - 1]} : from;
}

}  // namespace Engine
