#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace Soldiers {
class SoldierBase;
}

namespace Soldiers::Spawner {

class RedTroopSpawner;
class RedTroopSpawnHandler;

// A trigger volume on a lane. It acts only on the units that its own lane released.
class LaneTrigger : public Engine::Component, public Engine::TriggerListener {
public:
    static constexpr float kHeight = 6;  // metres: the y scale that every lane trigger gives itself

protected:
    void OnStart() override;

    Engine::Ref<RedTroopSpawner> _spawner;

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    virtual void OnUnitEnter(SoldierBase& unit) = 0;
};

// Sends a unit on to one of the lane's five end targets.
class RandomPathSelector : public LaneTrigger {
private:
    void OnStart() override;
    void OnUnitEnter(SoldierBase& unit) override;

    Engine::Ref<Engine::Object> _endPoint;
};

// Halts a unit for a while.
class RedRestingPoint : public LaneTrigger {
public:
    float restTime = 3;  // seconds of game time

    void SetRestTime(float seconds) { restTime = seconds; }

private:
    void OnUnitEnter(SoldierBase& unit) override;
};

// Where vehicles park and transports unload.
class RedUnloadingPoint : public LaneTrigger {
private:
    void OnUnitEnter(SoldierBase& unit) override;
};

// Where a unit leaves the lane: to hunt its enemies or, in an escape mission, to board the helicopter.
class PathEndPoint : public LaneTrigger {
private:
    void OnStart() override;
    void OnUnitEnter(SoldierBase& unit) override;

    Engine::Ref<RedTroopSpawnHandler> _spawnHandler;
};

}  // namespace Soldiers::Spawner
