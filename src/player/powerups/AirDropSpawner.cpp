/*
 * Drops supply boxes at intervals while a wave runs. OnUpdate counts the timer down and
 * SpawnPowerup picks a type to suit the battle, while ReleaseBox clears burst boxes, applies the
 * limit and places the new one. The types come from one of two lists, depending on whether the
 * allies march.
 */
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
constexpr int kMostStandingBoxes = 30;  // of one spawner, unburst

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
        // Switches the spawner off without settings too, which lets OnUpdate read them unchecked.
        Owner().SetActive(false);
    }
}

void AirDropSpawner::OnUpdate() {
    if (!_startSpawn) return;
    if (_timer >= 0) {
        _timer -= Time::Delta();
    } else {
        // Restarted before the drop, so an attempt that yields no box also waits a full interval.
        _timer = settings->timeBetweenAirDropSpawn;
        SpawnPowerup();
    }
}

void AirDropSpawner::OnDrawGizmos(bool selected) {
    if (!selected) return;
    Gizmos::SetColor(kWhite, Owner().LocalToWorld());
    // Outlines the same area, at the same height, that ReleaseBox draws its positions from.
    Gizmos::DrawWireCube(kUp * height, {size.x, kAreaGizmoThickness, size.y});
}

void AirDropSpawner::WaveFinished() {
    _startSpawn = false;
    // The next wave begins with a full wait, not with what was left of this one.
    if (settings) _timer = settings->timeBetweenAirDropSpawn;
}

void AirDropSpawner::SpawnPowerup() {
    const auto* battle = Soldiers::Spawner::RedTroopSpawnHandler::Instance();
    const auto& types = battle && battle->AlliesMarch() ? attackAndEscape : defenseAndNight;
    if (types.empty()) return;
    if (AirDrop* box = ReleaseBox()) box->SetPowerupType(Random().Pick(types));
}

void AirDropSpawner::SpawnSpecificPowerupDebug(Enums::PowerupType type) {
    if (AirDrop* box = ReleaseBox()) box->SetPowerupType(type);
}

// Boxes would otherwise stay until the level ends: one that has burst is cleared when the spawner next drops one, and
// while enough stand unburst no more fall.
AirDrop* AirDropSpawner::ReleaseBox() {
    // Also drops references whose box is already gone, so what remains is the number of unburst
    // boxes.
    std::erase_if(_boxes, [](const Ref<AirDrop>& box) {
        if (box && box->IsDestroyed()) box->Owner().Destroy();
        return !box || box->IsDestroyed();
    });
    // Callers have to expect null, here as well as when the prefab holds no AirDrop.
    if (std::ssize(_boxes) >= kMostStandingBoxes) return nullptr;

    // Relative to the spawner and centred on it: a `size.x` of 10 gives -5 to 5. TransformPoint
    // then carries it into the world.
    const Vec3 randomPosition{Random().Range(-size.x, size.x) / 2, height, Random().Range(-size.y, size.y) / 2};
    const Quat randomRotation = Euler(0, static_cast<float>(Random().Range(0, 360)), 0);
    auto* box =
        Instantiate(airDropPrefab, Owner().TransformPoint(randomPosition), randomRotation, &Owner()).Get<AirDrop>();
    if (box) _boxes.emplace_back(box);
    return box;
}

}  // namespace Powerups
