#include "content/terrain/Footing.h"

#include <algorithm>
#include <array>

#include "core/Tags.h"
#include "core/utilities/WaterCollision.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Physics.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float kRoomToRoam = 20;  // metres that units may stray beyond all routes and clearings

// The footing is laid in cells, the same along both axes: small over the field, bigger out to as far as a walker may
// stray from the farthest point that a level may name (200 m), and the outermost stretched.
constexpr float kDetailedReach = 80;  // metres from the origin along each axis
constexpr float kFootingCell = 2;
constexpr float kOuterReach = 224;  // metres from the origin, past 200 and kRoomToRoam
constexpr float kOuterCell = 8;
constexpr float kFootingReach = 400;  // the outermost cells stretch this far, so that every shot lands
constexpr int kDetailedCells = static_cast<int>(2 * kDetailedReach / kFootingCell);
constexpr int kOuterCells = static_cast<int>((kOuterReach - kDetailedReach) / kOuterCell);  // on either side
constexpr int kFootingCells = kDetailedCells + 2 * kOuterCells;
constexpr float kBedLevel = -1.4f;
constexpr float kGroundBottom = -6;

// Where each cell begins, and where the last ends, before the outermost are stretched.
constexpr auto kCellEdges = [] {
    std::array<float, kFootingCells + 1> edges{};
    for (int cell = 0; cell <= kFootingCells; ++cell) {
        const int inner = std::clamp(cell - kOuterCells, 0, kDetailedCells);
        edges[cell] = static_cast<float>(inner) * kFootingCell - kDetailedReach +
                      static_cast<float>(cell - kOuterCells - inner) * kOuterCell;
    }
    return edges;
}();

// A cell is water or ground as a whole, as its middle is.
bool IsWet(const Landform& land, int x, int z) {
    const auto middle = [](int cell) { return (kCellEdges[cell] + kCellEdges[cell + 1]) / 2; };
    return land.ShoreDistance({middle(x), middle(z)}) < 0;
}

// Covers the wet cells, or the dry ones, with few rectangles: runs along x, each grown along z while it repeats.
std::vector<Rect> RectanglesOf(const Landform& land, bool wet) {
    const auto edge = [](int cell) {
        if (cell == 0 || cell == kFootingCells) return cell == 0 ? -kFootingReach : kFootingReach;
        return kCellEdges[cell];
    };
    const auto matches = [&](int x, int z) { return x < kFootingCells && IsWet(land, x, z) == wet; };
    std::vector<Rect> rectangles;
    for (int z = 0; z < kFootingCells; ++z) {
        for (int x = 0; x < kFootingCells; ++x) {
            const int start = x;
            while (matches(x, z)) ++x;
            if (x == start) continue;
            const Rect run{{edge(start), edge(z)}, {edge(x), edge(z + 1)}};
            const auto before = std::ranges::find_if(rectangles, [&](const Rect& other) {
                return other.min.x == run.min.x && other.max == Vec2(run.max.x, run.min.y);
            });
            if (before == rectangles.end()) {
                rectangles.push_back(run);
            } else {
                before->max = run.max;
            }
        }
    }
    return rectangles;
}

BoxCollider& AddSlab(Object& object, Rect area, float bottom, float top) {
    return object.Add<BoxCollider>(InWorld(area.Size(), top - bottom), InWorld(area.Center(), (top + bottom) / 2));
}

void AddWaterFooting(Object& parent, Object& ground, const Landform& land) {
    const Rect everywhere{Vec2(-kFootingReach), Vec2(kFootingReach)};
    AddSlab(ground, everywhere, kGroundBottom, kBedLevel);

    // One trigger serves every water: elsewhere the land lies over it.
    Object& water = parent.AddChild("Water");
    water.layer = Layers::kWater;
    Physics::IgnoreCollisions(Layers::kWater, {Layers::kGround, Layers::kMarker});
    AddSlab(water, everywhere, kBedLevel, kWaterLevel).SetTrigger(true);
    auto& collision = water.Add<Water::WaterCollision>();
    collision.splashPrefab = Templates::Get("Effects/Splash");
    collision.splashScale = kOne;

    for (const Rect& area : RectanglesOf(land, true)) {
        auto& blocked = water.Add<NavArea>();
        blocked.center = area.Center();
        blocked.size = area.Size();
    }
    for (const Landform::Crossing& crossing : land.Crossings()) {
        Object& way = parent.AddChild("Crossing", InWorld(crossing.Middle()));
        way.SetLocalEulerAngles({0, YawOf(crossing.to - crossing.from), 0});
        auto& walkable = way.Add<NavArea>();
        walkable.size = {crossing.width - 1, Distance(crossing.from, crossing.to) + kFootingCell};
        walkable.walkable = true;
    }
}

}  // namespace

bool IsDry(const Landform& land, Vec2 point) {
    // The outermost cells stretch on to kFootingReach.
    const auto cell = [](float at) {
        const auto after = std::ranges::upper_bound(kCellEdges, at);
        return std::clamp(static_cast<int>(after - kCellEdges.begin()) - 1, 0, kFootingCells - 1);
    };
    return !IsWet(land, cell(point.x), cell(point.y));
}

void AddFooting(Object& parent, const Landform& land) {
    Object& ground = parent.AddChild("Ground");
    ground.tag = Tags::kGround;
    ground.layer = Layers::kGround;
    for (const Rect& area : RectanglesOf(land, false)) AddSlab(ground, area, kGroundBottom, 0);
    if (land.HasWater()) AddWaterFooting(parent, ground, land);
}

void AddNavigation(Object& parent, const std::vector<Route>& routes, const std::vector<Clearing>& clearings) {
    Bounds used;
    for (const Route& route : routes) {
        for (const Vec3 point : route.points) used = used.Including(point);
    }
    for (const Clearing& clearing : clearings) used = used.Including(clearing.center);
    parent.AddChild("Navigation", Flat(used.Center())).Add<NavMeshSurface>().size =
        OnMap(used.Size()) + 2 * kRoomToRoam;
}

}  // namespace Content
