/*
 * Scatters mines or missiles along one lane when the matching power-up event is raised. Scatter
 * does the shared work: it clears spent drops, puts new copies at random places on the lane's
 * spline and returns their positioners, and each spawner then shifts its own drops sideways. Mines
 * stay switched on from the start, while missiles are switched off, sorted along the lane and
 * switched on one by one by a routine.
 */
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
constexpr int kMostOnALane = 50;  // of one spawner's drops, unspent

bool HasExploded(const Object& place) {
    const auto* mine = place.GetInChildren<Props::LandMine>();
    return !mine || mine->HasExploded();
}

// The search takes in inactive drops. Those still waiting for their turn in ReleaseInTurn are
// switched off, and would otherwise count as struck and be destroyed by the next salvo.
bool HasStruck(const Object& place) {
    const auto* drop = place.GetInChildren<MissileDrop>(true);
    return !drop || drop->HasStruck();
}

}  // namespace

void LaneDropSpawner::OnCreate() {
    if (!settings) settings = LoadAsset<Settings::PowerupSettings>(Settings::PowerupSettings::kPath);
}

void LaneDropSpawner::OnStart() {
    if (const Object* lane = Owner().Parent()) _spline = lane->GetInChildren<Spline>();
}

std::vector<SplinePositioner*> LaneDropSpawner::Scatter(const Template& drop, Vec2 countRange,
                                                        bool (*spent)(const Object& place)) {
    // Clearing comes before the limit is checked, so that spent drops make room for new ones. The
    // reference is tested again after Destroy, which may have emptied it.
    std::erase_if(_drops, [spent](const Ref<Object>& place) {
        if (place && spent(*place)) place->Destroy();
        return !place || spent(*place);
    });
    std::vector<SplinePositioner*> positioners;
    if (!_spline) return positioners;
    // A draw of 4.8 gives four passes and 0.9 gives none. With 48 drops still unspent, those four
    // passes end after two, at the limit of 50.
    for (int left = static_cast<int>(Random().Range(countRange.x, countRange.y)); left > 0; --left) {
        if (std::ssize(_drops) >= kMostOnALane) break;
        auto* positioner = Instantiate(drop, &Owner()).Get<SplinePositioner>();
        if (!positioner) break;
        _drops.emplace_back(positioner->Owner());
        positioner->SetSpline(_spline);
        positioner->SetPercent(Random().Range(kClearShareOfLane, 1.0f));
        positioners.push_back(positioner);
    }
    return positioners;
}

void LandMineSpawner::OnEnable() { Listen(Events::PowerupEvents::onSpawnLandMines, &LandMineSpawner::SpawnMines); }

void LandMineSpawner::SpawnMines() {
    if (!settings) return;
    for (const SplinePositioner* positioner : Scatter(landMine, settings->landMineCountPerPath, HasExploded)) {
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
    std::vector<SplinePositioner*> salvo = Scatter(missileDrop, settings->missileDropCountPerPath, HasStruck);
    for (const SplinePositioner* positioner : salvo) {
        if (auto* drop = positioner->Owner().GetInChildren<MissileDrop>()) {
            drop->SetLocalXPosition(Random().Range(-kMissileStray, kMissileStray));
            drop->InitializeMissile(*settings->missileStats);
        }
        positioner->Owner().SetActive(false);
    }
    // Draws of 0.8, 0.35 and 0.6 are released as 0.35, 0.6 and 0.8.
    std::ranges::stable_sort(salvo, {}, &SplinePositioner::Percent);
    Run(ReleaseInTurn({salvo.begin(), salvo.end()}));
}

// The list is taken by value, so it lives in the routine across the waits. A drop destroyed
// meanwhile leaves an empty reference, which is skipped but still takes up its delay.
Routine MissileDropSpawner::ReleaseInTurn(std::vector<Ref<SplinePositioner>> splinePositioners) {
    for (const Ref<SplinePositioner>& positioner : splinePositioners) {
        if (positioner) positioner->Owner().SetActive(true);
        co_await Seconds(delayBetweenSpawn);
    }
}

}  // namespace Powerups
