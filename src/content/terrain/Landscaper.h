#pragma once

#include <string>

#include "content/terrain/GroundPainter.h"
#include "content/terrain/SceneryPlacer.h"

namespace Content {

// Decides what stands where: first all that a plan asks for, then whatever its theme has room for.
class Landscaper {
public:
    Landscaper(const Landform& land, const ThemeStyle& style, GroundPainter& painter, SceneryPlacer& placer, int seed);

    void Follow(const TerrainPlan& plan);
    void FillIn();

private:
    void PitchCamp(const BasePlan& base);
    // Tries bearings ever farther from the one given until the model finds room, facing the centre.
    void PlaceAround(const std::string& model, Engine::Vec2 center, float distance, float bearing);
    void AddHomesteads();
    void AddFields();
    void LineRoads();
    void AddGroves();
    void AddShrubs();
    void CoverHills();
    void AddSprigs();

    Engine::Vec2 PointBetween(float innerRadius, float outerRadius);

    const Landform& _land;
    const ThemeStyle& _style;
    GroundPainter& _painter;
    SceneryPlacer& _placer;
    Engine::RandomStream _random;
    float _grain;  // the yaw that fields and buildings line up with
};

}  // namespace Content
