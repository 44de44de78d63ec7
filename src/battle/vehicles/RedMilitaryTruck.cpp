/*
 * Parks the truck when its unit's event reports the unloading point, and keeps the base class's
 * halts at resting points.
 */
#include "battle/vehicles/RedMilitaryTruck.h"

#include "battle/units/SoldierEvents.h"

namespace Soldiers::Vehicles {

void RedMilitaryTruck::OnEnable() {
    DrivenUnit::OnEnable();
    Listen(SoldierEvents().onVehicleUnloadPointReach, &RedMilitaryTruck::Unload);
}

}  // namespace Soldiers::Vehicles
