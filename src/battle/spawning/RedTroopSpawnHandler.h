#pragma once

#include <vector>

#include "core/Enums.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Settings {
struct PlayerControllerSettings;
}

namespace Soldiers {
class SoldierBase;
}

namespace Soldiers::Spawner {

class EscapeHelicopter;
class RedTroopSpawner;

using SoldierList = std::vector<Engine::Ref<SoldierBase>>;

// In attack and escape missions the lanes release the allies, and the enemies stand in the scene.
constexpr bool AlliesMarchIn(Enums::MissionType mission) {
    return mission == Enums::MissionType::Attack || mission == Enums::MissionType::Escape;
}

// The battle controller, above a level's lanes. It starts each wave on all of them, lists the living units of both
// sides, and decides the end of a wave, the win and the loss.
class RedTroopSpawnHandler : public Engine::Component {
public:
    Enums::MissionType missionType = Enums::MissionType::Defense;

    // The controller created last; none outside a level.
    static RedTroopSpawnHandler* Instance() { return _instance.Get(); }

    // Living units, in the order in which they registered.
    const SoldierList& BlueSoldiers() const { return _blueSoldiers; }
    const SoldierList& RedSoldiers() const { return _redSoldiers; }

    Enums::MissionType MissionType() const { return missionType; }
    bool AlliesMarch() const { return AlliesMarchIn(missionType); }
    bool AwaitingColumn() const { return _awaitingColumn; }  // some of the marchers have yet to register
    Spawner::EscapeHelicopter* EscapeHelicopter() const;     // none outside escape missions
    const Engine::Asset<Settings::PlayerControllerSettings>& PlayerSettings() const { return _playerSettings; }

    // Holds the bullet pools that the units share, from the controller's first frame on.
    Engine::Object* TroopsBulletParent() const { return _troopsBulletParent.Get(); }

    // Reports from the lanes. The last enemy may have fallen before they were done.
    void OnWaveReleased() { MonitorRedCount(); }
    void OnColumnRegistered();

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void InitSpawners();
    void StartFirstWave();
    void SpawnNextWave();
    void Spawn(int index);

    void AddSoldier(SoldierBase& soldier);
    void RemoveSoldier(SoldierBase& soldier);
    void DisableSoldier(SoldierBase& soldier);
    void EscapeSoldier(SoldierBase& soldier);
    void OnRevive();

    void MonitorBothSides();
    void MonitorRedCount();
    void MonitorBlueCount();
    bool CheckWaveDone() const;
    bool CheckAllSpawnerIfCompleted() const;
    void LevelFinished(bool win);
    void ClearDeadList();

    static inline Engine::Ref<RedTroopSpawnHandler> _instance;

    Engine::Ref<Spawner::EscapeHelicopter> _escapeHelicopter;
    Engine::Ref<Engine::Object> _troopsBulletParent;
    std::vector<Engine::Ref<RedTroopSpawner>> _redSpawners;
    SoldierList _redSoldiers;
    SoldierList _blueSoldiers;
    SoldierList _deadSoldiers;     // faded out, and waiting to be destroyed
    SoldierList _escapedSoldiers;  // they stay in _blueSoldiers too
    int _waveIndex = 0;
    int _wavesStarted = 0;
    bool _levelFinished = false;
    bool _firstWaveSpawned = false;
    bool _awaitingColumn = false;  // some of the marching allies have yet to register
    Engine::Asset<Settings::PlayerControllerSettings> _playerSettings;
};

}  // namespace Soldiers::Spawner
