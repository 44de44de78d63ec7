#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/terrain/Landform.h"
#include "engine/base/Random.h"

namespace Content {

// Stands scenery models on the land, and knows which ground is taken.
class SceneryPlacer {
public:
    SceneryPlacer(Engine::Object& parent, const Landform& land, int seed);

    void Reserve(Engine::Vec2 center, float radius);
    void Reserve(const PlotPlan& plot);

    // Whether a circle is clear of water, routes and all that has been reserved or placed.
    bool HasRoom(Engine::Vec2 center, float radius) const;
    bool HasRoom(const PlotPlan& plot) const;

    // Places the model whatever is there already.
    void Place(const LandmarkPlan& landmark);
    // Places it only if there is room, and far enough from the routes not to hide those who walk them.
    bool TryPlace(const LandmarkPlan& landmark);
    void Place(const RowPlan& row);
    // Returns how many found room.
    int Place(const ClusterPlan& cluster);
    // For what stands where nobody walks: it needs free ground or water, and takes none.
    void PlaceAfar(std::string_view model, Engine::Vec3 position, float scale);

private:
    struct Circle {
        Engine::Vec2 center;
        float radius;
    };

    bool IsFree(Engine::Vec2 center, float radius) const;

    Engine::Object& _parent;
    const Landform& _land;
    Engine::RandomStream _random;
    std::vector<Circle> _taken;
};

}  // namespace Content
