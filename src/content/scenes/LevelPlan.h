#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/scenes/LanePlans.h"
#include "content/terrain/TerrainPlan.h"

namespace Content {

// One prop, or an evenly spaced row of them from `at` to `to`. Points are [x, z] in metres.
struct PropPlan {
    Engine::Template prop;
    Engine::Vec2 at;
    std::optional<Engine::Vec2> to;
    int count = 1;
    float yaw = 0;       // degrees
    float clearing = 3;  // metres round each that scenery keeps out of

    std::vector<Engine::Vec3> Places() const;
    void Describe(Engine::Fields& fields);
};

// Where the camera begins.
struct ViewPlan {
    Engine::Vec2 at{0, 8};
    float yaw = 0;  // degrees; 0 looks along z

    void Describe(Engine::Fields& fields);
};

// A file of assets/levels. docs/content.md explains every field.
struct LevelPlan {
    std::string idea;  // what the level is about, in a line, for whoever edits it
    ViewPlan view;
    TerrainPlan terrain;
    BattlePlan battle;
    std::vector<PropPlan> props;

    void Describe(Engine::Fields& fields);

private:
    void CheckFooting(Engine::Fields& fields) const;
};

}  // namespace Content
