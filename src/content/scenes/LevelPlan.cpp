#include "content/scenes/LevelPlan.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "content/scenes/LaneBuilder.h"
#include "content/scenes/LevelLimits.h"
#include "content/terrain/Footing.h"
#include "content/terrain/Landform.h"
#include "engine/assets/Fields.h"
#include "engine/base/Format.h"
#include "player/powerups/AirDropSpawner.h"

namespace Content {

using namespace Engine;

namespace {

constexpr Rule kOnTheMap{.min = -120, .max = 120};
constexpr Rule kRowLength{.min = 1, .max = 30};
constexpr Rule kClearingRadius{.min = 0, .max = 30};
constexpr float kSquadStride = 1;  // metres between the points tried where the player's troops may appear
constexpr std::string_view kPropFolder = "Props/";  // where the templates that a level may place are registered

// Gives what is wrong with the length of a list, or an empty text.
std::string TooMany(std::size_t count, int most, std::string_view per) {
    return count > static_cast<std::size_t>(most) ? Format("are {0}, but {1} may have at most {2}", count, per, most)
                                                  : "";
}

// Laying the ground takes the longest of building a level, and longer for each thing that its lists ask for. False
// when the ground asks for too much.
bool CheckTerrain(const TerrainPlan& terrain, Fields& fields) {
    using namespace LevelLimits;
    bool sound = true;
    const auto check = [&](const std::string& field, const std::string& problem) {
        fields.Check(problem.empty(), "terrain." + field, problem);
        sound = sound && problem.empty();
    };
    check("waters", TooMany(terrain.waters.size(), kMostWaters, "a level"));
    int points = 0;
    for (const WaterPlan& water : terrain.waters) points += static_cast<int>(water.points.size());
    check("waters", points > kMostWaterPoints
                        ? Format("have {0} points in all, but a level may have at most {1}", points, kMostWaterPoints)
                        : "");
    check("plots", TooMany(terrain.plots.size(), kMostPlots, "a level"));
    float area = 0;
    for (const PlotPlan& plot : terrain.plots) area += plot.size.x * plot.size.y;
    check("plots", area > kMostPlotArea
                       ? Format("cover {0} square metres in all, but a level may have at most {1}", area, kMostPlotArea)
                       : "");
    check("landmarks", TooMany(terrain.landmarks.size(), kMostLandmarks, "a level"));

    int inRows = 0;
    for (const RowPlan& row : terrain.rows) inRows += row.Count();
    check("rows", inRows > kMostInRows ? Format("place {0} pieces of scenery, but a level may have at most {1} in rows",
                                                inRows, kMostInRows)
                                       : "");
    int inClusters = 0;
    for (std::size_t i = 0; i < terrain.clusters.size(); ++i) {
        inClusters += terrain.clusters[i].count;
        check(Format("clusters[{0}].models", i),
              TooMany(terrain.clusters[i].models.size(), kMostClusterModels, "a cluster"));
    }
    check("clusters", inClusters > kMostInClusters
                          ? Format("ask for {0} pieces of scenery, but a level may have at most {1} in clusters",
                                   inClusters, kMostInClusters)
                          : "");
    return sound;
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
    fields("prop", prop, kRequired);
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
    const bool groundInBounds = CheckTerrain(terrain, fields);
    int count = 0;
    int spawners = 0;
    for (const PropPlan& row : props) {
        count += row.count;
        if (row.prop && row.prop.Prototype().Get<Powerups::AirDropSpawner>()) spawners += row.count;
    }
    fields.Check(
        count <= LevelLimits::kMostProps, "props",
        Format("are {0}, counting each of a row, but a level may have at most {1}", count, LevelLimits::kMostProps));
    fields.Check(spawners <= LevelLimits::kMostAirDropSpawners, "props",
                 Format("place {0} air-drop spawners, but a level may have at most {1}", spawners,
                        LevelLimits::kMostAirDropSpawners));
    // A unit placed as a prop would fight on a side that no limit counts and no rule checks, so the file is refused.
    for (std::size_t i = 0; i < props.size(); ++i) {
        fields.Check(props[i].prop.Name().starts_with(kPropFolder), Format("props[{0}].prop", i),
                     Format("names \"{0}\", which is not a prop", props[i].prop.Name()));
    }
    if (groundInBounds) CheckFooting(fields);
}

// Allies put in the water drown as the level starts, and walkers cannot set out from or reach a lane's end in it.
// Those who come by boat or by air walk only at the end, where they are put down to fight; a column walks all of its
// lane.
void LevelPlan::CheckFooting(Fields& fields) const {
    int units = 0;
    for (const GroupPlan& group : battle.groups) units += group.count;
    if (terrain.waters.empty() || units > LevelLimits::kMostUnits) return;  // so many are refused already

    const Landform land = Landform::WatersOf(terrain);
    const auto wet = [&](Vec2 point) { return !IsDry(land, point); };
    for (std::size_t i = 0; i < battle.groups.size(); ++i) {
        if (!battle.groups[i].Allied()) continue;
        const auto drowned = std::ranges::count_if(GroupPlaces(battle.groups[i]), wet, OnMap);
        fields.Check(
            drowned == 0, Format("battle.groups[{0}].at", i),
            Format("puts {0} of its {1} allies in the water, where no one can walk", drowned, battle.groups[i].count));
    }
    if (!battle.AlliesMarch()) {
        fields.Check(std::ranges::none_of(SquadGround(battle, kSquadStride), wet), "battle.squad",
                     "is in the water, or so near it that the player's troops may appear there");
    }
    for (std::size_t i = 0; i < battle.lanes.size(); ++i) {
        const LanePlan& lane = battle.lanes[i];
        if (lane.path.empty()) continue;  // refused already
        const std::string field = Format("battle.lanes[{0}].path", i);
        const bool walked = battle.AlliesMarch() || lane.over == NavMedium::Land;
        fields.Check(!walked || !wet(lane.path.front()), field, "starts in the water, where no one can walk");
        fields.Check(!wet(lane.path.back()), field, "ends in the water, where no one can walk");
    }
}

}  // namespace Content
