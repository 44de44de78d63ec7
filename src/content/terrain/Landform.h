#pragma once

#include <array>
#include <vector>

#include "content/terrain/Polyline.h"
#include "content/terrain/Terrain.h"
#include "engine/math/Math.h"

namespace Content {

// The lie of the land: a level field in a ring of hills, with its waters and roads.
class Landform {
public:
    static constexpr float kFieldRadius = 74;  // metres from the origin within which all land is level
    static constexpr float kRoadsEndAt = 104;  // metres from the origin
    static constexpr float kBankWidth = 1.1f;  // metres from the water's edge up to level ground

    struct Road {
        Polyline line;
        float halfWidth = 0;
        bool worn = true;
    };

    // Where a road goes from one bank to the other.
    struct Crossing {
        Engine::Vec2 from;
        Engine::Vec2 to;
        float width = 0;

        Engine::Vec2 Middle() const { return (from + to) / 2.0f; }
    };

    // Where a road comes out of the enemy's bunker.
    struct Gate {
        static constexpr float kFlank = 3;  // metres of earth either side of the mouth

        Engine::Vec2 at;
        float yaw = 0;
        float width = 0;
    };

    struct Spot {
        Engine::Vec3 position;
        float shore = 0;  // see ShoreDistance
    };
    using Facet = std::array<Spot, 3>;

    Landform(const TerrainPlan& plan, const std::vector<Route>& routes);

    // The plan's waters alone, without roads or facets: enough to ask where the shore runs before anything is built.
    static Landform WatersOf(const TerrainPlan& plan) { return Landform(plan); }

    // Metres to the water's edge; negative in the water.
    float ShoreDistance(Engine::Vec2 point) const;
    // Metres to the edge of the nearest route; negative on it.
    float RoadDistance(Engine::Vec2 point) const;
    float Height(Engine::Vec2 point) const;

    // Smooth bumps from 0 to 1, about `size` metres apart, that differ from seed to seed.
    float Bumps(Engine::Vec2 point, float size) const;

    bool HasWater() const { return !_waters.empty(); }
    const std::vector<Road>& Roads() const { return _roads; }
    const std::vector<Crossing>& Crossings() const { return _crossings; }
    const std::vector<Gate>& Gates() const { return _gates; }
    // Triangles that cover the world as far as the haze, small on the field and big in the hills.
    const std::vector<Facet>& Facets() const { return _facets; }

private:
    explicit Landform(const TerrainPlan& plan);

    void AddWater(WaterPlan water);
    void AddRoad(const Route& route, const TerrainPlan& plan);
    void AddGate(const Road& road);
    void FindCrossings(const Road& road);
    void AddCrossing(const Crossing& crossing);
    void LeadAway(Polyline& line, const TerrainPlan& plan) const;
    void Triangulate();

    Engine::Vec2 _noiseOrigin;
    float _hillHeight;
    std::vector<WaterPlan> _waters;
    std::vector<Road> _roads;
    std::vector<Crossing> _crossings;
    std::vector<Gate> _gates;
    std::vector<Facet> _facets;
};

}  // namespace Content
