#pragma once

#include "engine/scene/Component.h"

namespace Soldiers {
class SoldierBase;
}

namespace Soldiers::Spawner {

class RedTroopSpawner;
class RedTroopSpawnHandler;

// Releases the player's squad down a lane in attack and escape missions. The lane adds it to its own object.
class BlueTroopSpawner : public Engine::Component {
public:
    static constexpr float kColumnGap = 0.3f;  // seconds of game time between two allies, whatever the lane's gap

    float delayBetweenEnemy = kColumnGap;  // seconds of game time after each ally

    void StartSpawnBlue() { Run(SpawnBlue()); }

private:
    void OnCreate() override;

    Engine::Routine SpawnBlue();
    void Enlist(SoldierBase& ally) const;

    Engine::Ref<RedTroopSpawner> _redSpawner;
    Engine::Ref<RedTroopSpawnHandler> _spawnHandler;
};

}  // namespace Soldiers::Spawner
