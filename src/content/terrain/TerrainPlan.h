#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {
class Fields;
}

// The ground of a level, as its file describes it. Points are (x, z) in metres, and yaws are degrees clockwise from +z.
// A theme alone makes a whole landscape; the lists add what the level is about.
namespace Content {

enum class Theme { Farmland, Desert, Snow };

enum class WaterKind {
    River,  // winds through its points and runs on beyond both ends
    Lake,   // lies round its points, of which one is enough
    Sea,    // lies to the left of the shore that its points trace, which runs on beyond both ends
};

struct WaterPlan {
    WaterKind kind = WaterKind::River;
    std::vector<Engine::Vec2> points;
    float width = 12;  // of a river or lake

    void Describe(Engine::Fields& fields);
};

enum class Cover { Wheat, Greens, Ploughed, Paved };

// A rectangle of crops or concrete.
struct PlotPlan {
    Cover cover = Cover::Wheat;
    Engine::Vec2 at;
    Engine::Vec2 size{16, 12};
    float yaw = 0;

    void Describe(Engine::Fields& fields);
};

// One scenery model, exactly where it is asked for.
struct LandmarkPlan {
    std::string model;
    Engine::Vec2 at;
    float yaw = 0;
    float scale = 1;

    void Describe(Engine::Fields& fields);
};

// A fence or an avenue. It leaves gaps for lanes and water.
struct RowPlan {
    std::string model;
    Engine::Vec2 from;
    Engine::Vec2 to;
    float spacing = 4;

    int Count() const;  // of pieces, before any is left out for a gap
    void Describe(Engine::Fields& fields);
};

// A grove or a heap: as many of `count` as find room.
struct ClusterPlan {
    std::vector<std::string> models;
    Engine::Vec2 at;
    float radius = 8;
    int count = 8;

    void Describe(Engine::Fields& fields);
};

// The allies' camp: a yard ringed with sandbags that open for the lanes, with tents and towers behind.
struct BasePlan {
    Engine::Vec2 at;
    float yaw = 0;  // where the enemy is expected from
    float radius = 9;

    void Describe(Engine::Fields& fields);
};

struct TerrainPlan {
    Theme theme = Theme::Farmland;
    bool night = false;
    int seed = 1;  // another seed scatters the same plan differently
    std::optional<BasePlan> base;
    std::vector<WaterPlan> waters;
    std::vector<PlotPlan> plots;
    std::vector<LandmarkPlan> landmarks;
    std::vector<RowPlan> rows;
    std::vector<ClusterPlan> clusters;

    void Describe(Engine::Fields& fields);
};

}  // namespace Content
