/*
 * Switches a unit from moving by its navigation agent to standing as an obstacle, and halts it for
 * a time at resting points. The obstacle is looked up once, on creation, below the hit collision;
 * a unit may have none.
 */
#include "battle/vehicles/DrivenUnit.h"

#include "battle/units/SoldierEvents.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"

namespace Soldiers::Vehicles {

using namespace Engine;

NavObstacle* DrivenUnit::Obstacle() const { return _obstacle.Get(); }

void DrivenUnit::OnCreate() {
    SoldierBase::OnCreate();
    if (hitCollision) _obstacle = hitCollision->GetInChildren<NavObstacle>();
}

void DrivenUnit::OnEnable() {
    SoldierBase::OnEnable();
    Listen(SoldierEvents().onRestingPointReach, &DrivenUnit::RestPoint);
}

void DrivenUnit::Die() {
    SoldierBase::Die();
    if (_obstacle) _obstacle->SetEnabled(false);
}

void DrivenUnit::Park() {
    // The agent goes off first, so that the unit doesn't have to avoid its own obstacle.
    Agent().SetEnabled(false);
    if (_obstacle) _obstacle->SetEnabled(true);
}

// It holds its ground for the reason that a soldier does (SoldierCharacter::Rest).
Routine DrivenUnit::Rest(float time) {
    Agent().speed = 0;
    Agent().holdsGround = true;
    co_await Seconds(time);
    Agent().holdsGround = false;
    // The speed is asked for again after the wait, so a change made during the halt counts.
    Agent().speed = EffectiveSpeed();
}

}  // namespace Soldiers::Vehicles
