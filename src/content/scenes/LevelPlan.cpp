#include "content/scenes/LevelPlan.h"

#include <string>
#include <string_view>

#include "content/scenes/LevelLimits.h"
#include "engine/assets/Fields.h"
#include "engine/base/Format.h"

namespace Content {

using namespace Engine;

namespace {

constexpr Rule kOnTheMap{.min = -120, .max = 120};
constexpr Rule kRowLength{.min = 1, .max = 30};
constexpr Rule kClearingRadius{.min = 0, .max = 30};
constexpr std::string_view kPropFolder = "Props/";  // where the templates that a level may place are registered

// Gives what is wrong with the length of a list, or an empty text.
std::string TooMany(std::size_t count, int most, std::string_view per) {
    return count > static_cast<std::size_t>(most) ? Format("are {0}, but {1} may have at most {2}", count, per, most)
                                                  : "";
}

// Laying the ground takes the longest of building a level, and longer for each thing that its lists ask for.
void CheckTerrain(const TerrainPlan& terrain, Fields& fields) {
    using namespace LevelLimits;
    const auto check = [&](const std::string& field, const std::string& problem) {
        fields.Check(problem.empty(), "terrain." + field, problem);
    };
    check("waters", TooMany(terrain.waters.size(), kMostWaters, "a level"));
    int points = 0;
    for (const WaterPlan& water : terrain.waters) points += static_cast<int>(water.points.size());
    fields.Check(points <= kMostWaterPoints, "terrain.waters",
                 Format("have {0} points in all, but a level may have at most {1}", points, kMostWaterPoints));
    check("plots", TooMany(terrain.plots.size(), kMostPlots, "a level"));
    float area = 0;
    for (const PlotPlan& plot : terrain.plots) area += plot.size.x * plot.size.y;
    fields.Check(area <= kMostPlotArea, "terrain.plots",
                 Format("cover {0} square metres in all, but a level may have at most {1}", area, kMostPlotArea));
    check("landmarks", TooMany(terrain.landmarks.size(), kMostLandmarks, "a level"));

    int inRows = 0;
    for (const RowPlan& row : terrain.rows) inRows += row.Count();
    fields.Check(inRows <= kMostInRows, "terrain.rows",
                 Format("place {0} pieces of scenery, but a level may have at most {1} in rows", inRows, kMostInRows));
    int inClusters = 0;
    for (std::size_t i = 0; i < terrain.clusters.size(); ++i) {
        inClusters += terrain.clusters[i].count;
        check(Format("clusters[{0}].models", i),
              TooMany(terrain.clusters[i].models.size(), kMostClusterModels, "a cluster"));
    }
    fields.Check(inClusters <= kMostInClusters, "terrain.clusters",
                 Format("ask for {0} pieces of scenery, but a level may have at most {1} in clusters", inClusters,
                        kMostInClusters));
}

}  // namespace

std::vector<Vec3> PropPlan::Places() const {
    std::vector<Vec3> places;
    for (int i = 0; i < count; ++i) {
        const float along = InverseLerp(0, static_cast<float>(count - 1), static_cast<float>(i));
        places.push_back(OnGround(Lerp(at, to.value_or(at), along)));
    }
    return places;
}

void PropPlan::Describe(Fields& fields) {
    if (fields("prop", prop, kRequired)) {
        fields.Check(prop.Name().starts_with(kPropFolder), "prop",
                     Format("names \"{0}\", which is not a prop", prop.Name()));
    }
    fields("at", at, kOnTheMap);
    fields("to", to, kOnTheMap);
    fields("count", count, kRowLength);
    fields("yaw", yaw);
    fields("clearing", clearing, kClearingRadius);
    fields.Check(count == 1 || to, "to", "is needed for a row of several");
}

void ViewPlan::Describe(Fields& fields) {
    fields("at", at, kOnTheMap);
    fields("yaw", yaw);
}

void LevelPlan::Describe(Fields& fields) {
    fields("idea", idea);
    fields("view", view);
    fields("terrain", terrain);
    fields("battle", battle, kRequired);
    fields("props", props);
    CheckTerrain(terrain, fields);
    int count = 0;
    for (const PropPlan& row : props) count += row.count;
    fields.Check(
        count <= LevelLimits::kMostProps, "props",
        Format("are {0}, counting each of a row, but a level may have at most {1}", count, LevelLimits::kMostProps));
}

}  // namespace Content
