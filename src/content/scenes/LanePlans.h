#pragma once

#include <optional>
#include <vector>

#include "battle/spawning/RedTroopSpawner.h"
#include "core/Enums.h"
#include "engine/assets/Asset.h"
#include "engine/navigation/NavMedium.h"
#include "engine/scene/Template.h"

// A level's battle as its file gives it. Points are [x, z] in metres, and times are seconds of game time.
//
//     "mission": "Defense",
//     "lanes": [{"path": [[-10, 55], [4, 32], [0, 12]], "rests": [{"at": 0.3, "seconds": 2}],
//                "waves": ["6 RedRegular", "", "4 Zombie x1.3, wait 3, Truck, wait 5, 2 Tank"]}],
//     "groups": [{"unit": "BlueRegular", "count": 6, "at": [0, 2], "width": 12}]
namespace Content {

inline Engine::Vec3 OnGround(Engine::Vec2 point) { return {point.x, 0, point.y}; }

struct RestPlan {
    float at = 0;  // fraction of the lane
    float seconds = 3;

    void Describe(Engine::Fields& fields);
};

struct LanePlan {
    // Start, bend and end; without a bend the lane is straight. Boats land at the bend, so it belongs on the shore.
    std::vector<Engine::Vec2> path;
    float width = 5;
    Engine::NavMedium over = Engine::NavMedium::Land;  // only land lanes get a road
    std::optional<float> unload;                       // fraction of the lane at which vehicles park
    std::vector<RestPlan> rests;
    float gap = 0.5f;      // between two units of a batch
    bool specials = true;  // the level's special and hard enemies join each batch of infantry

    // In the file each wave is a text: batches such as "Tank", "6 RedRegular" or "4 Zombie x1.3" (which is faster),
    // and pauses such as "wait 3", with commas between. With "" the lane sits a wave out.
    std::vector<Soldiers::Spawner::Wave> waves;

    void Describe(Engine::Fields& fields);
};

// Units of either side that stand on the field from the start, in ranks.
struct GroupPlan {
    Engine::Template unit;
    int count = 1;
    Engine::Vec2 at;   // the middle of the front rank
    float width = 8;   // the most that one rank may take up
    float yaw = 0;     // degrees; 0 faces along z
    float height = 0;  // for gunners on a tower

    bool Allied() const;
    void Describe(Engine::Fields& fields);
};

struct BattlePlan {
    Enums::MissionType mission = Enums::MissionType::Defense;

    // Attack and escape missions have one lane, without waves, which the allies march down. The escape helicopter
    // waits just beyond its end.
    std::vector<LanePlan> lanes;
    std::vector<GroupPlan> groups;
    std::vector<GroupPlan> targets;           // the tutorial's enemies, whose fall ends it
    Engine::Vec2 squad;                       // where the player's special troops stand
    std::vector<Engine::Vec2> enemySpecials;  // the level's special enemies stand round each of these

    bool AlliesMarch() const { return Soldiers::Spawner::AlliesMarchIn(mission); }
    void Describe(Engine::Fields& fields);

private:
    void CheckTotals(Engine::Fields& fields) const;
    void CheckWaves(Engine::Fields& fields) const;
    void CheckMarchers(Engine::Fields& fields) const;
};

}  // namespace Content
