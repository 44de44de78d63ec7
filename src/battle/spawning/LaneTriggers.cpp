/*
 * Turns a unit's entry into a trigger volume into an order for that unit. The base class finds the
 * lane above it, lets through only units released by that lane, and passes them to OnUnitEnter,
 * where each kind of trigger gives its own order.
 */
#include "battle/spawning/LaneTriggers.h"

#include "battle/spawning/EscapeHelicopter.h"
#include "battle/spawning/RedTroopSpawner.h"
#include "battle/units/SoldierBase.h"
#include "battle/units/SoldierEvents.h"

namespace Soldiers::Spawner {

using namespace Engine;

void LaneTrigger::OnStart() {
    _spawner = Owner().GetInParent<RedTroopSpawner>();
    const Vec3 scale = Owner().LocalScale();
    Owner().SetLocalScale({scale.x, kHeight, scale.z});
}

void LaneTrigger::OnTriggerEnter(Collider& other) {
    SoldierBase* unit = SoldierBase::Of(other.Owner());
    // The test of _spawner matters: without it, a trigger outside a lane would match a unit that
    // has no spawner, as null equals null.
    if (unit && _spawner && _spawner == unit->Spawner()) OnUnitEnter(*unit);
}

void RandomPathSelector::OnStart() {
    // Must come first, since it finds the _spawner that the next line reads.
    LaneTrigger::OnStart();
    if (_spawner) _endPoint = _spawner->PathEndPoint();
}

void RandomPathSelector::OnUnitEnter(SoldierBase& unit) {
    if (_endPoint) unit.SetDestination(RedTroopSpawner::RandomTarget(*_endPoint));
}

void RedRestingPoint::OnUnitEnter(SoldierBase& unit) { unit.SoldierEvents().RestingPointReach(restTime); }

void RedUnloadingPoint::OnUnitEnter(SoldierBase& unit) { unit.SoldierEvents().VehicleUnloadPointReach(); }

void PathEndPoint::OnStart() {
    LaneTrigger::OnStart();
    _spawnHandler = RedTroopSpawnHandler::Instance();
}

void PathEndPoint::OnUnitEnter(SoldierBase& unit) {
    // Without a controller the lane's end is treated as in an ordinary mission.
    if (!_spawnHandler || _spawnHandler->MissionType() != Enums::MissionType::Escape) {
        unit.SoldierEvents().EndPointPassed();
    } else if (EscapeHelicopter* helicopter = _spawnHandler->EscapeHelicopter()) {
        unit.SoldierEvents().Escape(*helicopter);
    }
}

}  // namespace Soldiers::Spawner
