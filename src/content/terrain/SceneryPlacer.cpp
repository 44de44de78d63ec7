/*
 * Stands models on the land and remembers the ground they take as a growing list of circles.
 * TryPlace tests room and then hands over to the landmark Place, which stands the model and
 * reserves its circle; rows and clusters end in that same Place. PlaceAfar reads the list without
 * adding to it.
 */
#include "content/terrain/SceneryPlacer.h"

#include "content/models/Scenery.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/MeshRenderer.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float kPlotProbe = 2.2f;      // radius of the circles that stand for a plot
constexpr float kHiddenStrip = 0.85f;   // metres that a thing keeps from the routes, for each metre of its height
constexpr float kBlockingSize = 3.2f;   // metres; units walk round what is at least this big both ways
constexpr float kBlockingShare = 0.8f;  // of its footprint, since eaves and crowns overhang
constexpr int kTriesEach = 4;

// Splits the plot into cells of at most 3.3 m and returns their centres. A plot of 10 by 16 gives
// 4 by 5, or 20 probes.
std::vector<Vec2> ProbesOf(const PlotPlan& plot) {
    const Vec2 forward = Heading(plot.yaw);
    const glm::ivec2 count = glm::ceil(plot.size / (kPlotProbe * 1.5f));
    std::vector<Vec2> probes;
    for (int z = 0; z < count.y; ++z) {
        for (int x = 0; x < count.x; ++x) {
            const Vec2 local = ((Vec2(x, z) + 0.5f) / Vec2(count) - 0.5f) * plot.size;
            probes.push_back(plot.at + RightOf(forward) * local.x + forward * local.y);
        }
    }
    return probes;
}

// A little less than the model covers, so that crowns mingle and the lengths of a fence meet.
float RadiusOf(const Models::Part& model, float scale) {
    const float length = std::max(model.size.x, model.size.z);
    // The share applies to the longer side. A fence 4 m long gets 1.68 m, so two that stand end to
    // end do not overlap, while a model over 4.5 m both ways gets 0.58 to cover more of its
    // corners.
    return scale * length * (std::min(model.size.x, model.size.z) > 4.5f ? 0.58f : 0.42f);
}

MeshRenderer& Stand(Object& parent, const Models::Scenery& model, Vec3 position, float yaw, float scale) {
    Object& object = Models::AddScenery(parent, model);
    object.SetLocalPosition(position);
    object.SetLocalEulerAngles({0, yaw, 0});
    object.SetLocalScale(Vec3(scale));
    return *object.Get<MeshRenderer>();
}

}  // namespace

SceneryPlacer::SceneryPlacer(Object& parent, const Landform& land, int seed)
    : _parent(parent), _land(land), _random(seed) {}

void SceneryPlacer::Reserve(Vec2 center, float radius) { _taken.push_back({center, radius}); }

void SceneryPlacer::Reserve(const PlotPlan& plot) {
    for (const Vec2 probe : ProbesOf(plot)) Reserve(probe, kPlotProbe);
}

// Looks at taken circles and routes but not at the shore, because PlaceAfar also puts things on
// water. Circles that just touch do not overlap.
bool SceneryPlacer::IsFree(Vec2 center, float radius) const {
    const auto overlaps = [&](const Circle& other) {
        const Vec2 gap = other.center - center;
        return glm::dot(gap, gap) < (other.radius + radius) * (other.radius + radius);
    };
    return std::ranges::none_of(_taken, overlaps) && _land.RoadDistance(center) > radius;
}

bool SceneryPlacer::HasRoom(Vec2 center, float radius) const {
    return IsFree(center, radius) && _land.ShoreDistance(center) > radius + Landform::kBankWidth;
}

bool SceneryPlacer::HasRoom(const PlotPlan& plot) const {
    // Every probe must lie on the level field and have half a metre more room than Reserve will
    // take for it.
    return std::ranges::all_of(ProbesOf(plot), [&](Vec2 probe) {
        return Length(probe) < Landform::kFieldRadius && HasRoom(probe, kPlotProbe + 0.5f);
    });
}

void SceneryPlacer::Place(const LandmarkPlan& landmark) {
    const Models::Scenery* model = Models::FindScenery(landmark.model);
    // An unknown model name is passed over, and no ground is reserved for it.
    if (!model) return;
    // A mesh that reaches more than 1 m below its origin counts as standing on piles: over water
    // it keeps the height of the land, where others are set on the surface.
    const bool onPiles = model->mesh->bounds.min.y < -1;
    const bool afloat = _land.ShoreDistance(landmark.at) < 0 && !onPiles;
    const Vec3 position = InWorld(landmark.at, afloat ? kWaterLevel : _land.Height(landmark.at));
    MeshRenderer& renderer = Stand(_parent, *model, position, landmark.yaw, landmark.scale);
    renderer.material.color = kWhite.Shaded(_random.Range(0.92f, 1.0f));
    Reserve(landmark.at, RadiusOf(*model, landmark.scale));

    // Units can walk through what is narrower than this. Floating and piled models never block.
    if (std::min(model->size.x, model->size.z) * landmark.scale >= kBlockingSize && !afloat && !onPiles) {
        auto& area = renderer.Owner().Add<NavArea>();
        area.center = OnMap(model->center);
        area.size = OnMap(model->size) * kBlockingShare;
    }
}

bool SceneryPlacer::TryPlace(const LandmarkPlan& landmark) {
    const Models::Scenery* model = Models::FindScenery(landmark.model);
    if (!model) return false;
    const float radius = RadiusOf(*model, landmark.scale);
    // Only height above 1.5 m counts. A model 5.5 m tall keeps 4 * 0.85 = 3.4 m farther from the
    // routes than its radius.
    const float hidden = std::max(model->size.y * landmark.scale - 1.5f, 0.0f) * kHiddenStrip;
    if (!HasRoom(landmark.at, radius) || _land.RoadDistance(landmark.at) < radius + hidden) return false;
    Place(landmark);
    return true;
}

void SceneryPlacer::Place(const RowPlan& row) {
    const Vec2 along = Normalized(row.to - row.from);
    const int count = row.Count();
    // All are tried before any is placed, so that they may stand closer to each other than to anything else.
    std::vector<Vec2> places;
    for (int i = 0; i < count; ++i) {
        const Vec2 at = row.from + along * (row.spacing * static_cast<float>(i));
        // Tests a small circle near either end of the model rather than one large one round it, so
        // a row can run close beside other things. A spacing of 4 puts them 1.6 m from the middle.
        const Vec2 reach = along * (std::min(row.spacing, 4.0f) * 0.4f);
        if (HasRoom(at - reach, 0.4f) && HasRoom(at + reach, 0.4f)) places.push_back(at);
    }
    for (const Vec2 at : places) Place({row.model, at, YawOf(along) - 90});
}

int SceneryPlacer::Place(const ClusterPlan& cluster) {
    int placed = 0;
    // Allows four tries for each model wanted, so a crowded spot yields fewer instead of looping
    // for ever. An empty list of models places none.
    for (int tries = cluster.count * kTriesEach; tries > 0 && placed < cluster.count && !cluster.models.empty();
         --tries) {
        // Braces evaluate their contents from left to right, which keeps the random draws in a
        // fixed order.
        const LandmarkPlan next{_random.Pick(cluster.models), cluster.at + _random.InsideUnitCircle() * cluster.radius,
                                _random.Range(0.0f, 360.0f), _random.Range(0.8f, 1.2f)};
        if (Length(next.at) < Landform::kFieldRadius + 4 && TryPlace(next)) ++placed;
    }
    return placed;
}

void SceneryPlacer::PlaceAfar(std::string_view model, Vec3 position, float scale) {
    const Models::Scenery* part = Models::FindScenery(model);
    // As nothing is reserved here, distant things may overlap one another, though not what was
    // placed or reserved before.
    if (!part || !IsFree(OnMap(position), RadiusOf(*part, scale) + 1)) return;
    MeshRenderer& renderer = Stand(_parent, *part, position, _random.Range(0.0f, 360.0f), scale);
    renderer.material.color = kWhite.Shaded(_random.Range(0.86f, 1.0f));
}

}  // namespace Content
