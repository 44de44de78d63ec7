#pragma once

#include <vector>

#include "core/settings/PowerupSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Engine {
class Spline;
class SplinePositioner;
}  // namespace Engine

// The power-ups that act on every lane. Each spawner is a child of its lane.
namespace Powerups {

// Scatters copies of a template, each on a spline positioner, along the lane.
class LaneDropSpawner : public Engine::Component {
public:
    Engine::Asset<Settings::PowerupSettings> settings;  // loaded by path if left empty

protected:
    // The count is drawn between the range's two numbers and truncated. The drops would otherwise stay until the level
    // ends: those of earlier scatters that `spent` tells are cleared first, and the lane holds at most a few salvos'
    // worth of the rest.
    std::vector<Engine::SplinePositioner*> Scatter(const Engine::Template& drop, Engine::Vec2 countRange,
                                                   bool (*spent)(const Engine::Object& place));

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Ref<Engine::Spline> _spline;
    std::vector<Engine::Ref<Engine::Object>> _drops;  // until they are spent and cleared
};

class LandMineSpawner : public LaneDropSpawner {
public:
    Engine::Template landMine;

    void SpawnMines();

private:
    void OnEnable() override;
};

// Drops a salvo of missiles one after the other, from the start of the lane towards its end.
class MissileDropSpawner : public LaneDropSpawner {
public:
    Engine::Template missileDrop;
    float delayBetweenSpawn = 0.2f;  // seconds of game time

    void StartSpawnMissileDrops();

private:
    void OnEnable() override;

    // Each salvo has a list of its own, since a second may start during the first.
    Engine::Routine ReleaseInTurn(std::vector<Engine::Ref<Engine::SplinePositioner>> splinePositioners);
};

}  // namespace Powerups
