/*
 * Dresses a terrain in two passes: first what the plan names, then random trials that fill the
 * ground left over. All models go through one placer, whose list of taken circles makes later
 * steps keep off earlier ones, so the order of the calls decides who gets room. The painter gets
 * the matching marks on the ground. Random choices made here come from one stream, so one more or
 * one fewer draw changes all that follows it.
 */
#include "content/terrain/Landscaper.h"

#include <array>

namespace Content {

using namespace Engine;

namespace {

constexpr float kWallLength = 4;   // metres, of a fence or sandbag model
constexpr float kOpenGround = 19;  // metres round the origin that nothing tall is added to
constexpr float kForestEnd = 215;  // metres from the origin

constexpr int kHomesteadCount = 5;
constexpr int kFieldCount = 12;
constexpr int kGroveCount = 70;
constexpr int kThicketCount = 70;
constexpr int kSprigCount = 800;
constexpr float kForestDensity = 0.028f;  // trees to the square metre
constexpr float kFloeDensity = 0.004f;

struct CampFixture {
    const char* model;
    float bearing;  // degrees from the front
    float beyond;   // metres outside the sandbags
};

constexpr std::array<CampFixture, 10> kCampFixtures{{
    {"WatchTower", -105, 2.6f},
    {"Tent", 150, 3.4f},
    {"Tent", -150, 3.4f},
    {"Flag", 100, 1.6f},
    {"RadioMast", 125, 4},
    {"Crates", 180, 2},
    {"Barrels", -128, 2},
    {"Crates", 118, 1.5f},
    {"TankTrap", 50, 3.5f},
    {"TankTrap", -50, 3.5f},
}};

}  // namespace

// The grain is the first draw from the stream, so _random must stay declared before _grain:
// members are initialised in the order of their declaration.
Landscaper::Landscaper(const Landform& land, const ThemeStyle& style, GroundPainter& painter, SceneryPlacer& placer,
                       int seed)
    : _land(land),
      _style(style),
      _painter(painter),
      _placer(placer),
      _random(seed),
      _grain(_random.Range(-35.0f, 35.0f)) {}

// Landmarks go down without a test for room, while rows and clusters give way to what already
// stands. Plots are reserved last, so they push none of these aside.
void Landscaper::Follow(const TerrainPlan& plan) {
    for (const LandmarkPlan& landmark : plan.landmarks) _placer.Place(landmark);
    if (plan.base) PitchCamp(*plan.base);
    for (const RowPlan& row : plan.rows) _placer.Place(row);
    for (const ClusterPlan& cluster : plan.clusters) _placer.Place(cluster);
    for (const PlotPlan& plot : plan.plots) {
        _painter.PaintPlot(plot);
        _placer.Reserve(plot);
    }
}

// Homesteads and fields need the widest clear ground and so go first. Sprigs are only painted and
// take no ground, so they can come last.
void Landscaper::FillIn() {
    AddHomesteads();
    AddFields();
    LineRoads();
    AddGroves();
    AddShrubs();
    CoverHills();
    AddSprigs();
}

void Landscaper::PitchCamp(const BasePlan& base) {
    constexpr float kWalledArc = 125;  // degrees either side of the front
    _painter.PaintYard(base.at, base.radius + 1);
    // The angle that one sandbag length spans on the circle. With a radius of 10 it is 0.4 radians
    // or 22.9 degrees, so lengths is 5 and 11 models reach 114.6 degrees to either side.
    const float step = Degrees(kWallLength / base.radius);
    const int lengths = static_cast<int>(kWalledArc / step);
    for (int i = -lengths; i <= lengths; ++i) {
        const float bearing = base.yaw + step * static_cast<float>(i);
        const Vec2 at = base.at + Heading(bearing) * base.radius;
        // The wall is left open where a route passes, and stops short of water by half a length.
        if (_land.RoadDistance(at) > 0.8f && _land.ShoreDistance(at) > kWallLength / 2) {
            _placer.Place({"Sandbags", at, bearing});
        }
    }
    for (const CampFixture& fixture : kCampFixtures) {
        PlaceAround(fixture.model, base.at, base.radius + fixture.beyond, base.yaw + fixture.bearing);
    }
    // Reserved only now, because this circle reaches 2 m beyond the sandbags and would refuse the
    // fixtures that stand there.
    _placer.Reserve(base.at, base.radius + 2);
}

// All seven bearings are tried on one ring before the next, 1.5 m farther out. After 21 failures
// the model is left out and the caller is not told.
void Landscaper::PlaceAround(const std::string& model, Vec2 center, float distance, float bearing) {
    for (const float farther : {0.0f, 1.5f, 3.0f}) {
        for (const float aside : {0.0f, 12.0f, -12.0f, 26.0f, -26.0f, 45.0f, -45.0f}) {
            const Vec2 at = center + Heading(bearing + aside) * (distance + farther);
            if (_placer.TryPlace({model, at, bearing + 180})) return;
        }
    }
}

void Landscaper::AddHomesteads() {
    constexpr float kYardRadius = 6.5f;
    int built = 0;
    for (int tries = 0; tries < 120 && built < kHomesteadCount; ++tries) {
        // The first are sought near the middle, where the player looks.
        const Vec2 at = PointBetween(kOpenGround + 5, std::min(32 + static_cast<float>(tries), 62.0f));
        const ThemeStyle::Names& models = _style.homesteads[built % _style.homesteads.size()];
        // Faces the origin as nearly as the grain allows, in quarter turns. With a grain of 10 and
        // the origin at yaw 130, 120 / 90 rounds to 1 and the yaw is 100.
        const float yaw = _grain + 90 * std::round((YawOf(-at) - _grain) / 90);
        // TryPlace also stands the model, so the test of the whole yard has to come first.
        if (!_placer.HasRoom(at, kYardRadius + 2) || !_placer.TryPlace({models.front(), at, yaw})) continue;
        _painter.PaintYard(at + Heading(yaw) * 1.5f, kYardRadius);
        for (std::size_t i = 1; i < models.size(); ++i) {
            PlaceAround(models[i], at, kYardRadius, yaw + 90 * static_cast<float>(i));
        }
        // Has to follow the outbuildings, which stand on the rim of this very circle.
        _placer.Reserve(at, kYardRadius);
        ++built;
    }
}

void Landscaper::AddFields() {
    int sown = 0;
    // A theme without crops stops here, before the remainder by their number is taken. The search
    // widens by half a metre a try, up to 64 m.
    for (int tries = 0; tries < 200 && sown < kFieldCount && !_style.crops.empty(); ++tries) {
        const PlotPlan plot{_style.crops[sown % _style.crops.size()],
                            PointBetween(kOpenGround, std::min(30 + static_cast<float>(tries) / 2, 64.0f)),
                            {_random.Range(8.0f, 14.0f), kWallLength * static_cast<float>(_random.Range(3, 5))},
                            _grain + (_random.Chance(0.5f) ? 90.0f : 0.0f)};
        if (!_placer.HasRoom(plot)) continue;
        const Vec2 forward = Heading(plot.yaw);
        const Vec2 edge = plot.at + RightOf(forward) * (plot.size.x / 2 + 0.5f);
        // Stops half a fence length short of each corner, so that the end models finish flush with
        // the plot. A depth of 16 puts their centres 6 m either side of the middle.
        const Vec2 reach = forward * ((plot.size.y - kWallLength) / 2);
        // The row goes in before the plot is reserved, since the plot's own circles reach past its
        // edge and would refuse it.
        _placer.Place(RowPlan{_style.wayside, edge - reach, edge + reach, kWallLength});
        _painter.PaintPlot(plot);
        _placer.Reserve(plot);
        ++sown;
    }
}

void Landscaper::LineRoads() {
    for (const Landform::Road& road : _land.Roads()) {
        for (const float side : {-1.0f, 1.0f}) {
            Polyline verge;
            // A road that is not worn leaves the verge empty, and the steps below then do nothing.
            for (std::size_t i = 0; road.worn && i < road.line.size(); ++i) {
                verge.push_back(road.line[i] + RightOf(DirectionAt(road.line, i)) * (side * (road.halfWidth + 2.2f)));
            }
            verge = Resampled(verge, kWallLength);
            for (std::size_t i = 1; i < verge.size(); ++i) {
                const Vec2 at = (verge[i - 1] + verge[i]) / 2.0f;
                // The shift by side * 50 reads the bumps at different places for the two verges,
                // so they are not lined alike. The threshold falls from 0.85 at wooded 0 to 0.6 at
                // wooded 1.
                const bool lined = _land.Bumps(at + side * 50, 13) > 0.85f - 0.25f * _style.wooded;
                if (lined && Length(at) > kOpenGround && Length(at) < Landform::kFieldRadius) {
                    // The quarter turn lays the model's x axis along the verge.
                    _placer.TryPlace({_style.wayside, at, YawOf(verge[i] - verge[i - 1]) - 90});
                }
            }
        }
    }
}

void Landscaper::AddGroves() {
    for (int i = 0; i < kGroveCount; ++i) {
        // Every third grove is sought within 40 m, which makes the middle denser than an even
        // spread would.
        const Vec2 at = PointBetween(kOpenGround + 2, i % 3 == 0 ? 40 : Landform::kFieldRadius - 2);
        const float radius = _random.Range(3.0f, 5.0f) + Length(at) / 22;
        const int count = 2 + static_cast<int>(radius * _style.wooded);
        // Mostly one kind to a grove.
        const std::string& kind = _random.Pick(_style.trees);
        if (!_placer.HasRoom(at, 2)) continue;
        // The main kind is listed twice, so a pick gives it at least two times in three.
        const int grown = _placer.Place(ClusterPlan{{kind, kind, _random.Pick(_style.trees)}, at, radius, count});
        _placer.Place(ClusterPlan{_style.shrubs, at, radius + 2, 2});
        if (grown > 2) _painter.PaintUndergrowth(at, radius + 1);
    }
}

void Landscaper::AddShrubs() {
    for (int i = 0; i < kThicketCount; ++i) {
        const Vec2 at = PointBetween(10, i % 2 == 0 ? 42 : Landform::kFieldRadius);
        _placer.Place(ClusterPlan{_style.shrubs, at, 2.2f, _random.Range(1, 3)});
    }
}

// Each thing is put on a facet, so that it stands exactly on the slope as drawn.
void Landscaper::CoverHills() {
    for (const auto& [a, b, c] : _land.Facets()) {
        const Vec2 middle = OnMap(a.position + b.position + c.position) / 3.0f;
        const float distance = Length(middle);
        // All three corners must agree, so a facet that straddles the shore gets neither floes nor
        // trees.
        const bool atSea = std::max({a.shore, b.shore, c.shore}) < -1 && !_style.floating.empty();
        const bool inHills = distance > Landform::kFieldRadius && std::min({a.shore, b.shore, c.shore}) > 3;
        if (distance > kForestEnd || !(atSea || inHills)) continue;

        const float thickness = InverseLerp(0.4f, 0.65f, _land.Bumps(middle, 28)) * 0.8f + 0.25f;
        // Falls from 1 at 89 m to a quarter at 150 m.
        const float thinning = 1 - 0.75f * InverseLerp(Landform::kFieldRadius + 15, 150, distance);
        const float density = atSea ? kFloeDensity : kForestDensity * _style.wooded * thickness;
        const float area = Length(Cross(b.position - a.position, c.position - a.position)) / 2;
        // The random fraction rounds up as often as the remainder asks: 2.3 gives 3 in about 30%
        // of cases, otherwise 2. Small facets thus keep the right average instead of always
        // getting none.
        for (int count = static_cast<int>(area * density * thinning + _random.Value()); count > 0; --count) {
            const Vec3 onEdge = Lerp(b.position, c.position, _random.Value());
            // The square root spreads points evenly over the triangle, which widens away from a.
            // Without it they would crowd towards that corner.
            const Vec3 at = Lerp(a.position, onEdge, std::sqrt(_random.Value()));
            if (atSea) {
                _placer.PlaceAfar(_random.Pick(_style.floating), InWorld(OnMap(at), kWaterLevel),
                                  _random.Range(0.4f, 1.1f));
            } else {
                // Sunk a little so that the downhill side of the foot does not hang in the air.
                // Where trees are thinned they grow larger, by up to 0.45 at 150 m.
                _placer.PlaceAfar(_random.Pick(_style.hillCover), at - kUp * 0.3f,
                                  _random.Range(0.9f, 1.3f) + (1 - thinning) * 0.6f);
            }
        }
    }
}

void Landscaper::AddSprigs() {
    for (int i = 0; i < kSprigCount; ++i) {
        const Vec2 at = PointBetween(0, i % 4 == 0 ? 45 : Landform::kFieldRadius);
        if (_land.ShoreDistance(at) > 3.5f && _placer.HasRoom(at, 0.9f)) _painter.PaintSprigs(at);
    }
}

// Drawing the square of the distance gives equal areas equal chances: between 0 and 10, half the
// points lie beyond 7.07. A plain draw would crowd the centre.
Vec2 Landscaper::PointBetween(float innerRadius, float outerRadius) {
    const float distance = std::sqrt(_random.Range(innerRadius * innerRadius, outerRadius * outerRadius));
    return Heading(_random.Range(0.0f, 360.0f)) * distance;
}

}  // namespace Content
