/*
 * Turns the landform's facets into coloured faces on two canvases, one for land and one for water,
 * and lays paint over the land in thin flat shapes. The constructor paints facets, patches and
 * worn roads; plots, yards, undergrowth and sprigs come from later calls, and Hang finally hands
 * both canvases over as meshes. Flat paint goes through Lay, which sets its height, mixes its
 * colour and cuts it at the bank, while crops, specks and tufts go straight to the land canvas.
 * One random stream serves them, so the order of calls decides the result as much as the seed
 * does.
 */
#include "content/terrain/GroundPainter.h"

#include <array>

#include "engine/scene/Object.h"

namespace Content {

using namespace Engine;

namespace {

// The topmost coat, Rut, is number 9 and so lies at 9 * 0.0045 = 0.0405 m.
constexpr float kCoatThickness = 0.0045f;  // metres; all coats together stay below a scorch mark
constexpr float kEndless = 1e6f;

// Metres from the water's edge.
constexpr float kBeachEnd = 2.3f;
constexpr float kFoamEnd = -0.4f;
constexpr float kShallowsEnd = -3.6f;
constexpr Color kFoam = Color::Hex(0xEEFAFA);

// Tries, not results: patches that would come too near the water are dropped.
constexpr int kPatchCount = 70;
constexpr float kPlotCell = 4;        // metres; also the size of a paving slab
constexpr float kCropSpacing = 1.3f;  // metres from row to row

struct CoverLook {
    Color soil;
    Color crop;
    // Metres; at 0 the plot gets no crop rows.
    float height;
};

// In the order of Cover.
constexpr std::array<CoverLook, 4> kCoverLooks{{
    {Color::Hex(0xC9A558), Color::Hex(0xEDD178), 0.5f},
    {Color::Hex(0xA5805A), Color::Hex(0x7CB85A), 0.36f},
    {Color::Hex(0x9A7554), Color::Hex(0xB48E66), 0.2f},
    {Color::Hex(0xC2C0BA), kClear, 0},
}};

}  // namespace

// Land and style are kept by reference, so both must outlive the painter.
GroundPainter::GroundPainter(const Landform& land, const ThemeStyle& style, int seed)
    : _land(land), _style(style), _random(seed) {
    for (const Landform::Facet& facet : land.Facets()) PaintFacet(facet);
    PaintPatches();
    for (const Landform::Road& road : land.Roads()) {
        if (road.worn) PaintRoad(road);
    }
}

Color GroundPainter::GroundColor(Vec2 point) const {
    return Lerp(_style.ground, _style.groundShift, SmoothStep(_land.Bumps(point, 23) * 1.5f - 0.25f));
}

void GroundPainter::PaintFacet(const Landform::Facet& facet) {
    const auto& [a, b, c] = facet;
    // 0 on level ground, 1 on a vertical face. The cliff colour sets in at 0.08, a slope of about
    // 23 degrees, and is full at 0.28, about 44 degrees.
    const float steepness = 1 - std::abs(Normalized(Cross(b.position - a.position, c.position - a.position)).y);
    // Drawn once per facet, so that its three corners are shaded alike. Level ground at height 0
    // takes a fifth of it, and from 0.8 m up it counts in full.
    const float unevenness = _random.Range(-0.02f, 0.02f);
    GroundCanvas::Face face;
    for (const Landform::Spot& spot : facet) {
        Color color = Lerp(GroundColor(OnMap(spot.position)), _style.hilltop, spot.position.y / 14);
        color = Lerp(color, _style.cliff, InverseLerp(0.08f, 0.28f, steepness));
        face.push_back({spot.position, color.Shaded(1 + unevenness * Clamp01(0.2f + spot.position.y)), spot.shore});
    }
    if (std::min({a.shore, b.shore, c.shore}) >= kBeachEnd) {
        _ground.Add(face);
    } else {
        PaintWaterside(face);
    }
}

// Slices a face into bands that follow the shore.
void GroundPainter::PaintWaterside(const GroundCanvas::Face& face) {
    // Recolours the part of the face between two shore distances and bends it down to the water:
    // at the edge it meets kWaterLevel, and at kBankWidth it has its own height again. A part that
    // comes out empty is dropped by the canvas.
    const auto band = [&](GroundCanvas& canvas, float low, float high, Color lowColor, Color highColor) {
        GroundCanvas::Face part = GroundCanvas::Between(face, low, high);
        for (GroundCanvas::Corner& corner : part) {
            corner.color = Lerp(lowColor, highColor, InverseLerp(low, high, corner.shore));
            corner.position.y = Lerp(kWaterLevel, corner.position.y, corner.shore / Landform::kBankWidth);
        }
        canvas.Add(part);
    };
    // Neighbouring bands must share their limits, or a gap would show between them.
    _ground.Add(GroundCanvas::Between(face, kBeachEnd, kEndless));
    band(_ground, Landform::kBankWidth, kBeachEnd, _style.beach, _style.beach);
    band(_ground, 0, Landform::kBankWidth, _style.bank, Lerp(_style.bank, _style.beach, 0.5f));
    band(_water, kFoamEnd, 0, Lerp(kFoam, _style.shallows, 0.3f), kFoam);
    band(_water, kShallowsEnd, kFoamEnd, _style.deeps, _style.shallows);
    band(_water, -kEndless, kShallowsEnd, _style.deeps, _style.deeps);
}

void GroundPainter::PaintPatches() {
    for (int i = 0; i < kPatchCount; ++i) {
        const Vec2 center = _random.InsideUnitCircle() * (Landform::kFieldRadius - 4);
        const float radius = _random.Range(2.0f, 7.0f);
        // Kinds take turns, each on its own coat, so that patches of different kinds do not lie at
        // one height. Three kinds fill coats 1 to 3; a fourth would share Undergrowth's.
        const int kind = i % static_cast<int>(_style.patches.size());
        // Leaves room for a swollen rim: a radius of 5 m needs 5 * 1.4 + 2.3 = 9.3 m to the
        // water's edge.
        if (_land.ShoreDistance(center) < radius * 1.4f + kBeachEnd) continue;
        PaintBlob(center, {radius, radius * _random.Range(0.55f, 0.9f)}, Coat{static_cast<int>(Coat::Patch) + kind},
                  _style.patches[kind].WithAlpha(0.5f));
    }
}

void GroundPainter::PaintRoad(const Landform::Road& road) {
    constexpr float kWornShare = 0.8f;  // of a route's width
    constexpr float kAxle = 1.9f;       // metres between the ruts
    const float worn = road.halfWidth * kWornShare;
    PaintStrip(road, 0, worn + 0.6f, Coat::Verge, _style.road.WithAlpha(0.45f));
    PaintStrip(road, 0, worn, Coat::Road, _style.road);
    for (const float side : {-0.5f, 0.5f}) PaintStrip(road, side * kAxle, 0.17f, Coat::Rut, _style.rut);
    for (const Vec2 point : road.line) {
        if (Length(point) < Landform::kFieldRadius && _random.Chance(0.4f))
            PaintPebbles(point + _random.InsideUnitCircle() * worn);
    }
    // Ends out in the hills get no yard, as the road fades away there.
    for (const Vec2 end : {road.line.front(), road.line.back()}) {
        if (Length(end) < Landform::kFieldRadius) PaintYard(end, worn * 1.2f);
    }
}

void GroundPainter::PaintStrip(const Landform::Road& road, float offset, float halfWidth, Coat coat, Color color) {
    const auto edge = [&](std::size_t index, float side) {
        const Vec2 right = RightOf(DirectionAt(road.line, index));
        const Vec2 middle = road.line[index] + right * offset;
        // Sampled at the strip's own edge, so that the two sides waver independently.
        const float bumps = _land.Bumps(middle + right * (side * halfWidth), coat == Coat::Rut ? 6.0f : 3.5f);
        // Ruts come and go; the road itself only wavers, and peters out in the hills.
        const float width =
            coat == Coat::Rut ? halfWidth * Clamp01(bumps * 3 - 0.7f) : halfWidth + (bumps - 0.5f) * 0.8f;
        // The width shrinks to nothing over the last 20 m before kRoadsEndAt; 10 m before it, half
        // is left.
        return middle + right * (side * width * Clamp01((Landform::kRoadsEndAt - Length(middle)) / 20));
    };
    for (std::size_t i = 1; i < road.line.size(); ++i) {
        // Each quad starts from the edge where the last one ended, which keeps the strip closed.
        // Where a rut has no width, the canvas drops the empty quad.
        Lay({edge(i - 1, -1), edge(i, -1), edge(i, 1), edge(i - 1, 1)}, coat, color);
    }
}

void GroundPainter::PaintYard(Vec2 center, float radius) {
    PaintBlob(center, Vec2(radius + 0.7f), Coat::Verge, _style.road.WithAlpha(0.45f));
    PaintBlob(center, Vec2(radius), Coat::Road, _style.road);
    // One scuff for 12 square metres of radius squared: a radius of 6 m gives 3, and one below
    // about 3.5 m gives none.
    for (int scuffs = static_cast<int>(radius * radius / 12); scuffs > 0; --scuffs) {
        const Vec2 at = center + _random.InsideUnitCircle() * (radius * 0.75f);
        const float size = _random.Range(0.08f, 0.2f) * radius;
        PaintBlob(at, {size, size * 0.6f}, Coat::Scuff, Lerp(_style.road, _style.rut, 0.35f));
        PaintPebbles(center + _random.InsideUnitCircle() * (radius * 0.8f));
    }
}

void GroundPainter::PaintPebbles(Vec2 center) {
    // Specks bypass Lay and are not cut at the bank, so the water has to be tested for here.
    if (_land.ShoreDistance(center) < kBeachEnd) return;
    for (int count = _random.Range(1, 4); count > 0; --count) {
        PaintSpeck(center + _random.InsideUnitCircle() * 0.7f, _style.rut.Shaded(0.94f));
    }
}

void GroundPainter::PaintUndergrowth(Vec2 center, float radius) {
    if (_land.ShoreDistance(center) > radius + kBeachEnd) {
        PaintBlob(center, Vec2(radius), Coat::Undergrowth,
                  Lerp(_style.patches.front(), _style.tuft, 0.2f).WithAlpha(0.7f));
    }
}

void GroundPainter::PaintBlob(Vec2 center, Vec2 radii, Coat coat, Color color) {
    const int corners = 12 + static_cast<int>(radii.x * 1.6f);
    // Taken from the noise rather than the random stream, so that blobs close together lie much
    // the same way.
    const Vec2 along = Heading(_land.Bumps(center, 40) * 180);
    const auto rim = [&](int corner) {
        const Vec2 way = Heading(360 * static_cast<float>(corner % corners) / static_cast<float>(corners));
        // Depends on the centre and direction, so blobs round one centre swell alike and a yard's
        // verge follows the earth within it.
        const float swell = (_land.Bumps(center + way * 1.3f, 1) - 0.5f) * std::min(radii.y * 0.6f, 2.4f);
        return center + along * (way.x * (radii.x + swell)) + RightOf(along) * (way.y * (radii.y + swell));
    };
    // Laid as separate triangles because the swollen outline need not be convex, which the cut in
    // Lay requires. The modulo in rim brings the last corner back exactly onto the first.
    for (int corner = 0; corner < corners; ++corner) Lay({center, rim(corner), rim(corner + 1)}, coat, color);
}

void GroundPainter::PaintPlot(const PlotPlan& plot) {
    const CoverLook& look = kCoverLooks[static_cast<std::size_t>(plot.cover)];
    const Vec2 forward = Heading(plot.yaw);
    // Maps shares of the plot, 0 to 1 along both sides, to the turned plot's place in the world.
    const auto at = [&](Vec2 share) {
        const Vec2 local = (share - 0.5f) * plot.size;
        return plot.at + RightOf(forward) * local.x + forward * local.y;
    };
    // Rounded up, so cells fit the plot exactly and are never longer than kPlotCell: 10 by 6 m
    // gives 3 by 2 cells of 3.33 by 3 m.
    const glm::ivec2 cells = glm::ceil(plot.size / kPlotCell);
    for (int z = 0; z < cells.y; ++z) {
        for (int x = 0; x < cells.x; ++x) {
            const auto corner = [&](int dx, int dz) { return at(Vec2(x + dx, z + dz) / Vec2(cells)); };
            const float shade = plot.cover == Cover::Paved ? _random.Range(0.95f, 1.05f) : 1;
            Lay({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, Coat::Plot, look.soil.Shaded(shade));
        }
    }
    const int rows = look.height > 0 ? static_cast<int>(plot.size.x / kCropSpacing) : 0;
    // Half a metre left bare at both ends of a row, as a share of its length.
    const float headland = 0.5f / plot.size.y;
    for (int row = 0; row < rows; ++row) {
        const float across = (static_cast<float>(row) + 0.5f) / static_cast<float>(rows);
        PaintCropRow(at({across, headland}), at({across, 1 - headland}), look.height,
                     look.crop.Shaded(_random.Range(0.96f, 1.04f)));
    }
}

// A ridge with sloping ends, broken wherever a road or water crosses it.
void GroundPainter::PaintCropRow(Vec2 from, Vec2 to, float height, Color color) {
    const Vec2 along = Normalized(to - from);
    // A ridge is 1.04 m wide at its foot, so rows at least 1.3 m apart leave a furrow between
    // them.
    const Vec2 side = RightOf(along) * (kCropSpacing * 0.4f);
    const auto ridge = [&](Vec2 start, Vec2 end) {
        const auto foot = [&](Vec2 point) { return GroundCanvas::Corner{InWorld(point), color.Shaded(0.92f)}; };
        const GroundCanvas::Corner first{InWorld(start + along * 0.3f, height), color};
        const GroundCanvas::Corner last{InWorld(end - along * 0.3f, height), color};
        _ground.Add({foot(start - side), first, last, foot(end - side)});
        _ground.Add({foot(start + side), first, last, foot(end + side)});
        _ground.Add({foot(start - side), first, foot(start + side)});
        _ground.Add({foot(end - side), last, foot(end + side)});
    };
    Polyline run;
    for (const Vec2 point : Resampled({from, to}, 1.5f)) {
        const bool grows = _land.RoadDistance(point) > 0.3f && _land.ShoreDistance(point) > kBeachEnd;
        if (grows) run.push_back(point);
        // A run is closed by a point where nothing grows or by the row's end. A single point makes
        // no ridge.
        if (grows && point != to) continue;
        if (run.size() > 1) ridge(run.front(), run.back());
        run.clear();
    }
}

// Tests for neither water nor roads, so the caller has to choose a fitting place.
void GroundPainter::PaintSprigs(Vec2 center) {
    const bool specks = _random.Chance(0.35f);
    const Color speck = _random.Pick(_style.specks);
    for (int count = _random.Range(1, 4); count > 0; --count) {
        const Vec2 root = center + _random.InsideUnitCircle() * 1.1f;
        if (specks) {
            PaintSpeck(root, speck);
            PaintSpeck(root + _random.InsideUnitCircle() * 0.7f, speck);
        } else {
            PaintTuft(root);
        }
    }
}

void GroundPainter::PaintSpeck(Vec2 center, Color color) {
    constexpr int kCorners = 5;
    const float radius = _random.Range(0.11f, 0.19f);
    GroundCanvas::Face face;
    for (int corner = 0; corner < kCorners; ++corner) {
        // At 0.08 m a speck clears the topmost coat.
        face.push_back(
            {InWorld(center + Heading(360.0f / kCorners * static_cast<float>(corner)) * radius, 0.08f), color});
    }
    _ground.Add(face);
}

// Blades that lean far enough outward to be seen from above, whichever side the camera is on.
void GroundPainter::PaintTuft(Vec2 root) {
    constexpr int kBlades = 5;
    for (int blade = 0; blade < kBlades; ++blade) {
        // Blades are 72 degrees apart and turn by up to 50 more, so they keep their order and
        // never coincide.
        const Vec2 out = Heading(360.0f / kBlades * (static_cast<float>(blade) + _random.Range(0.0f, 0.7f)));
        const Vec2 across = RightOf(out) * 0.11f;
        const float length = _random.Range(0.3f, 0.5f);
        _ground.Add({{InWorld(root - across, 0.03f), _style.tuft.Shaded(0.9f)},
                     {InWorld(root + out * length, length * 0.9f), _style.tuft.Shaded(1.15f)},
                     {InWorld(root + across, 0.03f), _style.tuft.Shaded(0.9f)}});
    }
}

void GroundPainter::Lay(const Polyline& outline, Coat coat, Color color) {
    GroundCanvas::Face face;
    for (const Vec2 point : outline) {
        // Height counts from level 0, not from the terrain, so outlines belong where the land is
        // flat. The road coat, 7, lies at 0.0315 m.
        face.push_back({InWorld(point, static_cast<float>(coat) * kCoatThickness),
                        Lerp(GroundColor(point), color.WithAlpha(1), color.a), _land.ShoreDistance(point)});
    }
    // Without water the shore distance is the same large number everywhere, and there is nothing
    // to cut.
    _ground.Add(_land.HasWater() ? GroundCanvas::Between(face, Landform::kBankWidth, kEndless) : face);
}

// Moves both canvases out, so nothing may be painted afterwards.
void GroundPainter::Hang(Object& parent) && {
    std::move(_ground).Hang(parent.AddChild("Land"), Shading::Ground);
    std::move(_water).Hang(parent.AddChild("Water Surface"), Shading::Water);
}

}  // namespace Content
