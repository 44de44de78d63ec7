#include "content/scenes/LevelPlan.h"

#include "content/scenes/LevelLimits.h"
#include "engine/assets/Fields.h"
#include "engine/base/Format.h"

namespace Content {

using namespace Engine;

namespace {

constexpr Rule kOnTheMap{.min = -120, .max = 120};
constexpr Rule kRowLength{.min = 1, .max = 30};
constexpr Rule kClearingRadius{.min = 0, .max = 30};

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
}

}  // namespace Content
