#include "content/scenes/LevelPlan.h"

#include <algorithm>

#include "content/scenes/LaneBuilder.h"
#include "content/scenes/LevelLimits.h"
#include "content/terrain/Footing.h"
#include "content/terrain/Landform.h"
#include "engine/assets/Fields.h"
#include "engine/base/Format.h"

namespace Content {

using namespace Engine;

namespace {

constexpr Rule kOnTheMap{.min = -120, .max = 120};
constexpr Rule kRowLength{.min = 1, .max = 30};
constexpr Rule kClearingRadius{.min = 0, .max = 30};
constexpr float kSquadStride = 1;  // metres between the points tried where the player's troops may appear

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
    int count = 0;
    for (const PropPlan& row : props) count += row.count;
    fields.Check(
        count <= LevelLimits::kMostProps, "props",
        Format("are {0}, counting each of a row, but a level may have at most {1}", count, LevelLimits::kMostProps));
    CheckFooting(fields);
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
