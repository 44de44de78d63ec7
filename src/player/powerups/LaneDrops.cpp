#include "player/powerups/LaneDrops.h"

#include "battle/props/LandMine.h"
#include "core/events/PowerupEvents.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplinePositioner.h"
#include "player/powerups/MissileDrop.h"

namespace Powerups {

using namespace Engine;

namespace {

constexpr float kClearShareOfLane = 0.3f;  // nothing is dropped on the first stretch
constexpr float kMineStray = 2;            // metres to either side
constexpr float kMissileStray = 2.5f;

}  // namespace

void LaneDropSpawner::OnCreate() {
    if (!settings) settings = LoadAsset<Settings::PowerupSettings>(Settings::PowerupSettings::kPath);
}

void LaneDropSpawner::OnStart() {
    if (const Object* lane = Owner().Parent()) _spline = lane->GetInChildren<Spline>();
}

std::vector<SplinePositioner*> LaneDropSpawner::Scatter(const Template& drop, Vec2 countRange) {
    std::vector<SplinePositioner*> positioners;
    if (!_spline) return positioners;
    for (int left = static_cast<int>(Random().Range(countRange.x, countRange.y)); left > 0; --left) {
        auto* positioner = Instantiate(drop, &Owner()).Get<SplinePositioner>();
        if (!positioner) break;
        positioner->SetSpline(_spline);
        positioner->SetPercent(Random().Range(kClearShareOfLane, 1.0f));
        positioners.push_back(positioner);
    }
    return positioners;
}

void LandMineSpawner::OnEnable() { Listen(Events::PowerupEvents::onSpawnLandMines, &LandMineSpawner::SpawnMines); }

void LandMineSpawner::SpawnMines() {
    if (!settings) return;
    for (const SplinePositioner* positioner : Scatter(landMine, settings->landMineCountPerPath)) {
        if (auto* mine = positioner->Owner().GetInChildren<Props::LandMine>()) {
            mine->SetLocalXPosition(Random().Range(-kMineStray, kMineStray));
        }
    }
}

void MissileDropSpawner::OnEnable() {
    Listen(Events::PowerupEvents::onSpawnMissiles, &MissileDropSpawner::StartSpawnMissileDrops);
}

void MissileDropSpawner::StartSpawnMissileDrops() {
    if (!settings || !settings->missileStats) return;
    std::vector<SplinePositioner*> salvo = Scatter(missileDrop, settings->missileDropCountPerPath);
    for (const SplinePositioner* positioner : salvo) {
        if (auto* drop = positioner->Owner().GetInChildren<MissileDrop>()) {
            drop->SetLocalXPosition(Random().Range(-kMissileStray, kMissileStray));
            drop->InitializeMissile(*settings->missileStats);
        }
        positioner->Owner().SetActive(false);
    }
    std::ranges::stable_sort(salvo, {}, &SplinePositioner::Percent);
    Run(ReleaseInTurn({salvo.begin(), salvo.end()}));
}

Routine MissileDropSpawner::ReleaseInTurn(std::vector<Ref<SplinePositioner>> splinePositioners) {
    for (const Ref<SplinePositioner>& positioner : splinePositioners) {
        if (positioner) positioner->Owner().SetActive(true);
        co_await Seconds(delayBetweenSpawn);
    }
}

}  // namespace Powerups
