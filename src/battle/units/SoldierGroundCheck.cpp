/*
 * Kills a unit that has no ground beneath it, and switches its object off 3 seconds later if it is
 * still dead.
 */
#include "battle/units/SoldierGroundCheck.h"

#include <typeinfo>

#include "battle/health/SoldierHealth.h"
#include "battle/vehicles/SoldierVehicles.h"
#include "battle/vehicles/VehicleExplode.h"
#include "core/utilities/CustomLogger.h"
#include "engine/physics/Physics.h"
#include "engine/render/Gizmos.h"

namespace Soldiers {

using namespace Engine;

void SoldierGroundCheck::OnUpdate() {
    if (_initialized && !_hasFallen && !Physics::CheckSphere(GetCenter(), radius, layers)) Fall();
}

void SoldierGroundCheck::Fall() {
    constexpr Duration kFallTime = RealSeconds(3);

    SoldierBase& unit = *Owner().Get<SoldierBase>();
    auto* explosion = Owner().Get<Vehicles::VehicleExplode>();
    // Matches that exact class; a unit of a class derived from it would keep its explosion.
    if (explosion && typeid(unit) == typeid(Vehicles::SoldierVehicles)) explosion->SetEnabled(false);

    // Stops OnUpdate from starting another fall, with another timer, on the next frame.
    _hasFallen = true;
    // A unit that is dead already is not killed twice, but its object still goes off after the
    // delay.
    if (!unit.IsDead()) unit.Health().Die();
    CustomLogger::Log(*this, Owner().name + " died because it did not detect any ground");

    // An ally revived meanwhile counts as alive again. Switched off it could never die, and the level never be lost.
    After(kFallTime, [this, &unit] {
        if (unit.IsDead()) Owner().SetActive(false);
    });
}

void SoldierGroundCheck::OnDrawGizmos(bool /*selected*/) {
    Gizmos::SetColor(gizmo);
    Gizmos::DrawWireSphere(GetCenter(), radius);
}

}  // namespace Soldiers
