#include "player/powerups/AirDropSpawner.h"

#include "battle/spawning/RedTroopSpawnHandler.h"
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/render/Gizmos.h"
#include "player/powerups/AirDrop.h"

namespace Powerups {

using namespace Engine;

namespace {

constexpr float kAreaGizmoThickness = 0.5f;

bool TroopsAreOnTheMove() {
    const auto* battle = Soldiers::Spawner::RedTroopSpawnHandler::Instance();
    return battle &&
           (battle->missionType == Enums::MissionType::Attack || battle->missionType == Enums::MissionType::Escape);
}

}  // namespace

void AirDropSpawner::OnEnable() {
    if (!settings) settings = LoadAsset<Settings::PowerupSettings>(Settings::PowerupSettings::kPath);
    Listen(Events::BattleEvents::onStartWave, &AirDropSpawner::WaveStarted);
    Listen(Events::BattleEvents::onEndWave, &AirDropSpawner::WaveFinished);
    Listen(Events::LevelEvents::onLevelCompleted, &AirDropSpawner::StopSpawning);
    Listen(Events::LevelEvents::onLevelFailed, &AirDropSpawner::StopSpawning);
}

void AirDropSpawner::OnStart() {
    if (settings && settings->enablePowerupsSpawn) {
        _timer = settings->timeBetweenAirDropSpawn;
    } else {
        Owner().SetActive(false);
    }
}

void AirDropSpawner::OnUpdate() {
    if (!_startSpawn) return;
    if (_timer >= 0) {
        _timer -= Time::Delta();
    } else {
        _timer = settings->timeBetweenAirDropSpawn;
        SpawnPowerup();
    }
}

void AirDropSpawner::OnDrawGizmos(bool selected) {
    if (!selected) return;
    Gizmos::SetColor(kWhite, Owner().LocalToWorld());
    Gizmos::DrawWireCube(kUp * height, {size.x, kAreaGizmoThickness, size.y});
}

void AirDropSpawner::WaveFinished() {
    _startSpawn = false;
    if (settings) _timer = settings->timeBetweenAirDropSpawn;
}

void AirDropSpawner::SpawnPowerup() {
    const std::vector<Enums::PowerupType>& types = TroopsAreOnTheMove() ? attackAndEscape : defenseAndNight;
    if (!types.empty()) Release(Random().Pick(types));
}

void AirDropSpawner::Release(Enums::PowerupType type) {
    const Vec3 point{Random().Range(-size.x, size.x) / 2, height, Random().Range(-size.y, size.y) / 2};
    const auto yaw = static_cast<float>(Random().Range(0, 360));
    const Object& box = Instantiate(airDropPrefab, Owner().TransformPoint(point), Euler(0, yaw, 0), &Owner());
    if (auto* drop = box.Get<AirDrop>()) drop->SetPowerupType(type);
}

}  // namespace Powerups
