/*
 * Releases units at the start of a lane and sends them along it. Spawn either hands over to a
 * BlueTroopSpawner or runs SpawnWave, which creates each batch inactive, then wakes, dispatches
 * and announces its units one by one. The done flags and the closing OnWaveReleased let the
 * controller judge whether a wave or the level is over. Allies share CreateUnit and Dispatch but
 * skip the batch list.
 */
#include "battle/spawning/RedTroopSpawner.h"

#include <utility>

#include "battle/spawning/BlueTroopSpawner.h"
#include "battle/spawning/LaneTriggers.h"
#include "battle/units/RedSoldier.h"
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/UIEvents.h"
#include "core/managers/SettingsManager.h"
#include "core/settings/PowerupSettings.h"
#include "core/utilities/CustomLogger.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/spline/Spline.h"
#include "player/troops/PlayerTroopData.h"

namespace Soldiers::Spawner {

using namespace Engine;
using namespace Events;

namespace {

constexpr Duration kCameraLockDelay = RealSeconds(1.5f);

template <class Trigger>
Object* GroupOf(const Object& lane) {
    // The group is known by its trigger: the first one of this type below the lane is found, and
    // its parent is the group.
    const Trigger* trigger = lane.GetInChildren<Trigger>();
    return trigger ? trigger->Owner().Parent() : nullptr;
}

}  // namespace

Spline* RedTroopSpawner::Spline() const { return _spline.Get(); }

Vec3 RedTroopSpawner::RandomTarget(const Object& group) {
    // Draws 1 to 5, which passes over the trigger at child 0. In a group of only 4 children, a
    // draw of 4 or 5 falls back to the group's own position.
    const std::size_t index = Random().Range(1, kTargetsPerGroup + 1);
    return index < group.Children().size() ? group.Children()[index]->Position() : group.Position();
}

void RedTroopSpawner::OnCreate() {
    _spline = Owner().GetInChildren<Engine::Spline>();
    // Without a spline, units appear at the lane itself.
    _originPosition = _spline ? _spline->PointPosition(0) : Owner().Position();
    _randomPathSelector = GroupOf<RandomPathSelector>(Owner());
    _pathEndPoint = GroupOf<Spawner::PathEndPoint>(Owner());
    if (!powerupSettings) powerupSettings = LoadAsset<Settings::PowerupSettings>(Settings::PowerupSettings::kPath);
}

void RedTroopSpawner::OnStart() {
    _spawnParent = Owner().AddChild("SpawnParent");
    _spawnHandler = RedTroopSpawnHandler::Instance();
    // The controller's type replaces whatever the lane was given before; without a controller the
    // lane keeps its own.
    if (_spawnHandler) _missionType = _spawnHandler->MissionType();
    if (powerupSettings && powerupSettings->enablePowerupsSpawn) {
        InitLandMineSpawner();
        InitMissileDropSpawner();
    }
}

void RedTroopSpawner::InitLandMineSpawner() { Instantiate(Templates::Get("References/LandMineSpawner"), &Owner()); }

void RedTroopSpawner::InitMissileDropSpawner() {
    Instantiate(Templates::Get("References/MissileDropSpawner"), &Owner());
}

void RedTroopSpawner::Spawn(int index) {
    if (AlliesMarchIn(_missionType)) {
        if (!_blueSpawner) _blueSpawner = Owner().Add<BlueTroopSpawner>();
        _blueSpawner->StartSpawnBlue();
    } else if (index < std::ssize(wave)) {
        // A lane with 2 waves ignores index 2. Once its last wave is out, both its flags stay
        // raised, so it does not hold up longer lanes.
        Run(SpawnWave(index));
    }
}

Routine RedTroopSpawner::SpawnWave(int waveIndex) {
    _spawnWaveDone = false;
    // An empty wave must not be reported done before the other lanes have been told to start.
    if (wave[waveIndex].troopCount.empty()) co_await NextFrame();

    for (const TroopCount& batch : wave[waveIndex].troopCount) {
        co_await Seconds(batch.delayBetweenSpawn);
        // The whole batch exists before its first unit sets off, so the indicator gets the
        // complete list.
        const SoldierList units = CreateBatch(batch);
        if (!units.empty()) UIEvents::SpawnIndicator(units);

        for (const Ref<SoldierBase>& unit : units) {
            // A unit can be destroyed while those before it are being released; its turn is then
            // skipped without a pause.
            if (!unit) continue;
            unit->Owner().SetActive(true);
            Dispatch(*unit, batch.speedMultiplier);
            if (unit == units.front()) After(kCameraLockDelay, [this, unit] { CameraLockToSoldier(unit); });
            BattleEvents::OnSoldierSpawn(*unit);
            co_await Seconds(delayBetweenEnemy);
        }
    }

    _spawnWaveDone = true;
    // Both flags must be settled before OnWaveReleased, which reads them at once. With 3 waves,
    // index 2 is the one that raises this flag.
    if (waveIndex == std::ssize(wave) - 1) _allWaveDone = true;
    if (_spawnHandler) _spawnHandler->OnWaveReleased();
}

SoldierList RedTroopSpawner::CreateBatch(const TroopCount& batch) {
    for (int i = 0; i < batch.count; ++i) UpdateTroopList(CreateUnit(batch.soldier));

    // The first unit decides for the whole batch: extra troops join only if it is a RedSoldier. A
    // batch of 10 with 2 specials and 1 hard-level troop comes to 13 units, in that order.
    const bool isInfantry = !_troops.empty() && dynamic_cast<RedSoldier*>(_troops.front().Get());
    if (isInfantry && !disableSpecialTroopSpawning) {
        const std::vector<Template> specials = Player::PlayerTroopData::Instance()->GetSpecialTroopRed();
        CustomLogger::Log(*this, Format("Special Red Count: {0}", specials.size()));
        for (const Template& special : specials) UpdateTroopList(CreateUnit(special));
        SpawnHardLevelTroop();
    }
    // Hands the batch over and leaves _troops empty for the next one.
    return std::exchange(_troops, {});
}

void RedTroopSpawner::SpawnHardLevelTroop() {
    const std::vector<Template> troops = Player::PlayerTroopData::Instance()->GetHardLevelRedTroop();
    CustomLogger::Log(*this, Format("Hard Level Red Count: {0}", troops.size()));
    for (const Template& troop : troops) UpdateTroopList(CreateUnit(troop));
}

void RedTroopSpawner::UpdateTroopList(SoldierBase* unit) {
    if (!unit) return;
    _troops.emplace_back(unit);
    // Keeps the unit dormant until SpawnWave reaches it. Allies do not pass through here and are
    // active from the start.
    unit->Owner().SetActive(false);
}

SoldierBase* RedTroopSpawner::CreateUnit(const Template& unit) {
    Object& copy = Instantiate(unit, _originPosition, {}, _spawnParent.Get());
    auto* soldier = copy.Get<SoldierBase>();
    if (!soldier) {
        CustomLogger::LogError(*this, Format("\"{0}\" is not a unit", copy.name));
        // The stray copy is removed and null is returned, which UpdateTroopList and the blue
        // spawner both skip.
        copy.Destroy();
    }
    return soldier;
}

void RedTroopSpawner::Dispatch(SoldierBase& unit, float speedMultiplier) {
    unit.SetEffectiveSpeed(speedMultiplier);
    // The unit stands on point 0, so looking at point 1 turns it along the first stretch.
    if (_spline) unit.Owner().LookAt(_spline->PointPosition(1));
    // This is only the first leg; the RandomPathSelector trigger later sends the unit on to a
    // target of the end group.
    if (_randomPathSelector) unit.SetDestination(RandomTarget(*_randomPathSelector));
    // Lane triggers compare this with their own lane, so without it the unit would get no orders
    // from them.
    unit.SetSpawner(this);
    unit.SetAttackMode(true);
    LevelEvents::CameraFollowTroops(unit);
}

void RedTroopSpawner::CameraLockToSoldier(const Ref<SoldierBase>& unit) const {
    const auto& settings = Managers::SettingsManager::PlayerControllerSettings();
    if (!settings || settings->targetLocking != Settings::PlayerControllerSettings::TargetLocking::Automatic) return;
    if (!unit || !_spawnHandler || _spawnHandler->RedSoldiers().empty()) return;
    // The list is in order of registration. While an enemy from an earlier batch is still alive,
    // it is in front and no tap is sent for this unit.
    if (_spawnHandler->RedSoldiers().front() == unit) UIEvents::TapEnemy(unit.Get());
}

}  // namespace Soldiers::Spawner
