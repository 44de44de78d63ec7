/*
 * Marches the player's squad down a lane as one routine. The RedTroopSpawner on the same object
 * creates and dispatches each ally, and a second later Enlist announces it to the battle. The
 * lane's done flags are lowered at the start and raised after the last ally, and the controller is
 * told when that one has had time to register.
 */
#include "battle/spawning/BlueTroopSpawner.h"

#include <vector>

#include "battle/ai/Detectors.h"
#include "battle/spawning/RedTroopSpawner.h"
#include "battle/units/SoldierBase.h"
#include "core/events/BattleEvents.h"
#include "core/settings/SoldierStats.h"
#include "player/troops/PlayerTroopData.h"

namespace Soldiers::Spawner {

using namespace Engine;
using namespace Events;

namespace {

constexpr Duration kEnlistDelay = RealSeconds(1);
constexpr float kEscapeRangeFactor = 0.5f;  // fleeing allies stop only for enemies that are close

}  // namespace

void BlueTroopSpawner::OnCreate() {
    _redSpawner = Owner().Get<RedTroopSpawner>();
    _spawnHandler = RedTroopSpawnHandler::Instance();
}

Routine BlueTroopSpawner::SpawnBlue() {
    _redSpawner->SetSpawnWaveDone(false);
    const std::vector<Template> squad = Player::PlayerTroopData::Instance()->GetBlueTroopList();
    for (const Template& troop : squad) {
        const Ref<SoldierBase> ally = _redSpawner->CreateUnit(troop);
        if (!ally) continue;
        _redSpawner->Dispatch(*ally, 1);
        After(kEnlistDelay, [this, ally] {
            // The ally may have been destroyed during the delay, so the ref is tested again.
            if (ally) Enlist(*ally);
        });
        co_await Seconds(delayBetweenEnemy);
    }

    BattleEvents::UpgradeBlueSoldiers();
    _redSpawner->SetSpawnWaveDone(true);
    _redSpawner->SetAllSpawnWaveDone(true);
    // This wait is as long as the enlist delay but begins later, so the last ally has been
    // enlisted before the controller starts to count.
    co_await kEnlistDelay;
    if (_spawnHandler) _spawnHandler->OnColumnRegistered();
}

void BlueTroopSpawner::Enlist(SoldierBase& ally) const {
    const bool escaping = _spawnHandler && _spawnHandler->MissionType() == Enums::MissionType::Escape;
    if (escaping && ally.Detector() && ally.stats && ally.stats->weapon) {
        // A bullet range of 20 becomes a shooting range of 10 here.
        ally.Detector()->SetShootingRange(ally.stats->weapon->blueBulletInfo.ShootingRange * kEscapeRangeFactor);
    }
    BattleEvents::OnSoldierSpawn(ally);
}

}  // namespace Soldiers::Spawner
