/*
 * Pairs every member of a terrain plan with its key in the level file and with the limits on its
 * value. TerrainPlan's Describe hands over the whole lists, and the Describe of each smaller plan
 * covers one entry of them. Rules used more than once are constants at the top, while the rest
 * stand beside their field.
 */
#include "content/terrain/TerrainPlan.h"

#include "content/models/Scenery.h"
#include "engine/assets/Fields.h"

namespace Content {

using namespace Engine;

namespace {

constexpr Rule kPlace{.min = -300, .max = 300};
constexpr Rule kRequiredPlace{.min = kPlace.min, .max = kPlace.max, .required = true};
constexpr Rule kSceneryName{.required = true,
                            .exists = [](std::string_view name) { return Models::FindScenery(name) != nullptr; }};

}  // namespace

void WaterPlan::Describe(Fields& fields) {
    fields("kind", kind);
    fields("points", points, kRequiredPlace);
    fields("width", width, {.min = 6, .max = 100});
    // Has to come after the points are passed to fields, since it looks at what they hold. Only
    // neighbours are compared: A, B, A is a line, but A, A, B is not. A lake passes either way.
    const bool isLine = points.size() > 1 && std::ranges::adjacent_find(points) == points.end();
    fields.Check(kind == WaterKind::Lake || isLine, "points", "needs two points or more, and none twice in a row");
}

void PlotPlan::Describe(Fields& fields) {
    fields("cover", cover);
    fields("at", at, kRequiredPlace);
    fields("size", size, {.min = 2, .max = 100});
    fields("yaw", yaw);
}

void LandmarkPlan::Describe(Fields& fields) {
    fields("model", model, kSceneryName);
    fields("at", at, kRequiredPlace);
    fields("yaw", yaw);
    fields("scale", scale, {.min = 0.1, .max = 10});
}

// One piece stands at each end, hence the + 1: 12 m at a spacing of 4 gives 3.01, cut to 3, so 4
// pieces. The 0.01 keeps a quotient such as 2.9999 from losing the last piece. With from equal to
// to, the count is 1.
int RowPlan::Count() const { return static_cast<int>(Distance(from, to) / spacing + 0.01f) + 1; }

void RowPlan::Describe(Fields& fields) {
    fields("model", model, kSceneryName);
    fields("from", from, kRequiredPlace);
    fields("to", to, kRequiredPlace);
    fields("spacing", spacing, {.min = 1});
}

void ClusterPlan::Describe(Fields& fields) {
    fields("models", models, kSceneryName);
    fields("at", at, kRequiredPlace);
    fields("radius", radius, {.min = 1, .max = 100});
    fields("count", count, {.min = 1, .max = 100});
}

void BasePlan::Describe(Fields& fields) {
    // The one position in these plans that is not marked required; without it the base keeps the
    // default place.
    fields("at", at, kPlace);
    fields("yaw", yaw);
    fields("radius", radius, {.min = 4, .max = 30});
}

void TerrainPlan::Describe(Fields& fields) {
    fields("theme", theme);
    fields("night", night);
    fields("seed", seed);
    fields("base", base);
    fields("waters", waters);
    fields("plots", plots);
    fields("landmarks", landmarks);
    fields("rows", rows);
    fields("clusters", clusters);
}

}  // namespace Content
