#include "content/terrain/Landform.h"

#include "content/terrain/ThemeStyle.h"
#include "engine/base/Random.h"
#include "engine/math/Noise.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float kFarAway = 900;  // metres; beyond anything that can be seen
constexpr float kRoadStep = 2.5f;
constexpr float kRoadsLeaveFrom = 34;  // a road that ends farther out than this goes on toward the hills
constexpr float kHillsFullAt = 175;
constexpr float kValleyWidth = 38;  // metres over which hills rise from water or a road

constexpr int kGridReach = 39;  // cells from the origin
constexpr float kGridCell = 4;
constexpr float kGridGrowth = 0.033f;  // how quickly cells lengthen beyond the field

}  // namespace

Landform::Landform(const TerrainPlan& plan)
    : _noiseOrigin(RandomStream(plan.seed).InsideUnitCircle() * 400.0f), _hillHeight(StyleOf(plan.theme).hillHeight) {
    for (const WaterPlan& water : plan.waters) AddWater(water);
}

Landform::Landform(const TerrainPlan& plan, const std::vector<Route>& routes) : Landform(plan) {
    for (const Route& route : routes) AddRoad(route, plan);
    Triangulate();
}

float Landform::ShoreDistance(Vec2 point) const {
    float nearest = kFarAway;
    for (const WaterPlan& water : _waters) {
        const float distance = SignedDistance(water.points, point);
        // Far off, where facets are big, a river has to widen or it would slip between their corners.
        const float widening = std::max(Length(point) - kFieldRadius, 0.0f) * 0.06f;
        nearest = std::min(nearest,
                           water.kind == WaterKind::Sea ? distance : std::abs(distance) - water.width / 2 - widening);
    }
    return HasWater() ? nearest + (Bumps(point, 9) - 0.5f) * 1.8f : nearest;
}

float Landform::RoadDistance(Vec2 point) const {
    float nearest = kFarAway;
    for (const Road& road : _roads) {
        nearest = std::min(nearest, std::abs(SignedDistance(road.line, point)) - road.halfWidth);
    }
    return nearest;
}

float Landform::Height(Vec2 point) const {
    const float rise = SmoothStep(InverseLerp(kFieldRadius, kHillsFullAt, Length(point)));
    if (rise == 0) return 0;
    const float valley = SmoothStep((std::min(ShoreDistance(point), RoadDistance(point)) - 8) / kValleyWidth);
    const float ridge = Bumps(point, 52);
    return _hillHeight * std::pow(rise, 0.75f) * valley * (0.1f + ridge * ridge * 1.1f + Bumps(point, 24) * 0.2f);
}

float Landform::Bumps(Vec2 point, float size) const { return Noise(point / size + _noiseOrigin); }

void Landform::AddWater(WaterPlan water) {
    Polyline& line = water.points;
    if (line.empty()) return;
    if (water.kind != WaterKind::Lake) {
        const Vec2 before = line.front() - DirectionAt(line, 0) * kFarAway;
        line.push_back(line.back() + DirectionAt(line, line.size() - 1) * kFarAway);
        line.insert(line.begin(), before);
        line = Rounded(Rounded(line));
    }
    _waters.push_back(std::move(water));
}

void Landform::AddRoad(const Route& route, const TerrainPlan& plan) {
    if (route.points.size() < 2) return;
    Road road{.halfWidth = route.width / 2, .worn = route.worn};
    for (const Vec3 point : route.points) road.line.push_back(OnMap(point));
    road.line = Resampled(road.line, kRoadStep);
    FindCrossings(road);
    if (route.gate) AddGate(road);
    for (int end = 0; end < 2 && road.worn; ++end) {
        LeadAway(road.line, plan);
        std::ranges::reverse(road.line);
    }
    _roads.push_back(std::move(road));
}

// Roads that start together share a gate.
void Landform::AddGate(const Road& road) {
    const Gate gate{road.line.front(), YawOf(DirectionAt(road.line, 0)), road.halfWidth * 2 + 1};
    const auto serves = [&](const Gate& other) { return Distance(other.at, gate.at) < other.width / 2; };
    if (std::ranges::none_of(_gates, serves)) _gates.push_back(gate);
}

void Landform::FindCrossings(const Road& road) {
    Polyline stretch;  // from the last dry point on
    bool wet = false;
    for (const Vec2 point : Resampled(road.line, 1)) {
        const float shore = ShoreDistance(point);
        const bool dry = shore >= kBankWidth + 1;
        wet = wet || shore < 0;
        if (dry && wet && !stretch.empty()) {
            // A bridge is straight, so it is made wider where the road bends.
            float stray = 0;
            for (const Vec2 passed : stretch)
                stray = std::max(stray, std::abs(SignedDistance({stretch.front(), point}, passed)));
            AddCrossing({stretch.front(), point, (road.halfWidth + stray) * 2 + 1});
        }
        if (dry) {
            stretch = {point};
            wet = false;
        } else if (!stretch.empty()) {
            stretch.push_back(point);
        }
    }
}

// Roads that cross at one place share a bridge.
void Landform::AddCrossing(const Crossing& crossing) {
    const auto serves = [&](const Crossing& other) {
        return Distance(other.Middle(), crossing.Middle()) < other.width / 2;
    };
    if (std::ranges::none_of(_crossings, serves)) _crossings.push_back(crossing);
}

// A road that stopped where its lane does would look as if it came from nowhere.
void Landform::LeadAway(Polyline& line, const TerrainPlan& plan) const {
    constexpr float kBerth = 7;  // metres kept from water and landmarks
    Vec2 direction = DirectionAt(line, line.size() - 1);
    if (Length(line.back()) < kRoadsLeaveFrom || glm::dot(direction, line.back()) <= 0) return;
    while (Length(line.back()) < kRoadsEndAt) {
        const Vec2 wander = RightOf(direction) * ((Bumps(line.back(), 20) - 0.5f) * 0.3f);
        direction = Normalized(direction + Normalized(line.back()) * 0.15f + wander);
        const Vec2 next = line.back() + direction * kRoadStep;
        const auto isNear = [&](const LandmarkPlan& landmark) { return Distance(landmark.at, next) < kBerth; };
        if (ShoreDistance(next) < kBerth || std::ranges::any_of(plan.landmarks, isNear)) return;
        line.push_back(next);
    }
}

void Landform::Triangulate() {
    constexpr int kSide = 2 * kGridReach + 1;
    std::vector<Spot> spots;
    RandomStream jitter;
    for (int z = -kGridReach; z <= kGridReach; ++z) {
        for (int x = -kGridReach; x <= kGridReach; ++x) {
            Vec2 point = (Vec2(x, z) + jitter.InsideUnitCircle() * 0.22f) * kGridCell;
            const float beyond = std::max(Length(point) - kFieldRadius, 0.0f);
            point += Normalized(point) * (kGridGrowth * beyond * beyond);
            spots.push_back({InWorld(point, Height(point)), ShoreDistance(point)});
        }
    }
    for (int z = 0; z + 1 < kSide; ++z) {
        for (int x = 0; x + 1 < kSide; ++x) {
            if (Length(Vec2(x, z) + 0.5f - static_cast<float>(kGridReach)) > kGridReach) continue;
            const auto corner = [&](int turn) { return spots[(z + (turn + 1) % 4 / 2) * kSide + x + turn % 4 / 2]; };
            const int first = (x + z) % 2;  // diagonals alternate, or the hills would look combed
            _facets.push_back({corner(first), corner(first + 1), corner(first + 2)});
            _facets.push_back({corner(first), corner(first + 2), corner(first + 3)});
        }
    }
}

}  // namespace Content
