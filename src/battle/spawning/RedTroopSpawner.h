#pragma once

#include <string>
#include <vector>

#include "battle/spawning/RedTroopSpawnHandler.h"
#include "engine/scene/Template.h"

namespace Engine {
class Spline;
}

namespace Settings {
struct PowerupSettings;
}

namespace Soldiers::Spawner {

class BlueTroopSpawner;

// One batch of a wave.
struct TroopCount {
    Engine::Template soldier;
    int count = 0;
    float delayBetweenSpawn = 0;  // seconds of game time before the batch
    float speedMultiplier = 1;
};

struct Wave {
    std::string label;  // for the designer
    std::vector<TroopCount> troopCount;
};

// A lane. It releases each wave's batches, one unit at a time, from the start of its spline. Below it are the spline,
// a path-choice group and an end-point group; a group's child 0 is its trigger and children 1 to 5 are its targets.
class RedTroopSpawner : public Engine::Component {
public:
    static constexpr int kTargetsPerGroup = 5;

    std::vector<Wave> wave;
    float delayBetweenEnemy = 0.5f;            // seconds of game time after each unit
    bool disableSpecialTroopSpawning = false;  // keeps the level's special and hard enemies out of this lane
    Engine::Asset<Settings::PowerupSettings> powerupSettings;  // loaded by its path if left empty

    // Starts that wave or, where the allies march, their column.
    void Spawn(int index);

    bool SpawnWaveDone() const { return _spawnWaveDone; }   // it has released the wave it was last told to
    bool AllSpawnWaveDone() const { return _allWaveDone; }  // it has released its last wave
    void SetSpawnWaveDone(bool done) { _spawnWaveDone = done; }
    void SetAllSpawnWaveDone(bool done) { _allWaveDone = done; }
    void SetMissionType(Enums::MissionType type) { _missionType = type; }

    Engine::Object* PathEndPoint() const { return _pathEndPoint.Get(); }  // the end-point group
    Engine::Object* SpawnParent() const { return _spawnParent.Get(); }
    Engine::Spline* Spline() const;

    // One of a group's five targets, at random.
    static Engine::Vec3 RandomTarget(const Engine::Object& group);

    // A copy at the start of the lane; none if the template is not a unit.
    SoldierBase* CreateUnit(const Engine::Template& unit);
    // Sends a unit on its way down this lane.
    void Dispatch(SoldierBase& unit, float speedMultiplier);

private:
    void OnCreate() override;
    void OnStart() override;

    void InitLandMineSpawner();
    void InitMissileDropSpawner();
    Engine::Routine SpawnWave(int waveIndex);
    SoldierList CreateBatch(const TroopCount& batch);
    void SpawnHardLevelTroop();
    void UpdateTroopList(SoldierBase* unit);
    void CameraLockToSoldier(const Engine::Ref<SoldierBase>& unit) const;

    Engine::Ref<Engine::Spline> _spline;
    Engine::Vec3 _originPosition;
    Engine::Ref<Engine::Object> _spawnParent;
    bool _spawnWaveDone = false;
    bool _allWaveDone = false;
    Engine::Ref<Engine::Object> _randomPathSelector;  // the path-choice group
    Engine::Ref<Engine::Object> _pathEndPoint;
    SoldierList _troops;  // the batch being put together
    Enums::MissionType _missionType = Enums::MissionType::Defense;
    Engine::Ref<BlueTroopSpawner> _blueSpawner;
    Engine::Ref<RedTroopSpawnHandler> _spawnHandler;
};

}  // namespace Soldiers::Spawner
