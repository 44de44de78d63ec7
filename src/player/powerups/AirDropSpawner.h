#pragma once

#include <vector>

#include "core/Enums.h"
#include "core/settings/PowerupSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Powerups {

class AirDrop;

// Releases supply boxes over the field, on a timer, while a wave runs.
class AirDropSpawner : public Engine::Component {
public:
    Engine::Asset<Settings::PowerupSettings> settings;  // loaded by path if left empty
    Engine::Template airDropPrefab;
    Engine::Vec2 size;  // width and depth of the area round the spawner, in metres
    float height = 0;   // above the spawner

    // What a box may hold, by the kind of mission.
    std::vector<Enums::PowerupType> defenseAndNight;
    std::vector<Enums::PowerupType> attackAndEscape;

    void SpawnSpecificPowerupDebug(Enums::PowerupType type);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDrawGizmos(bool selected) override;

    void WaveStarted() { _startSpawn = true; }
    void WaveFinished();
    void StopSpawning() { _startSpawn = false; }
    void SpawnPowerup();
    AirDrop* ReleaseBox();  // none if the template is not a box, or while too many stand unburst

    float _timer = 0;  // seconds of game time to the next box
    bool _startSpawn = false;
    std::vector<Engine::Ref<AirDrop>> _boxes;  // those that it has dropped, until they have burst and been cleared
};

}  // namespace Powerups
