/*
 * Answers route events with what each kind of vehicle does at the unloading point, and reports
 * kills to the UI. The handlers are virtual, so the subscriptions made once in the base class
 * reach the override of each kind. The kinds that park also set a flag, which Die reads later.
 */
#include "battle/vehicles/SoldierVehicles.h"

#include "battle/ai/Detectors.h"
#include "battle/ai/SoldierShoot.h"
#include "battle/units/AnimationHandler.h"
#include "battle/units/SoldierEvents.h"
#include "core/events/UIEvents.h"

namespace Soldiers::Vehicles {

namespace {

constexpr float kParkedRange = 200;  // metres

}  // namespace

void SoldierVehicles::OnEnable() {
    DrivenUnit::OnEnable();
    Listen(SoldierEvents().onVehicleUnloadPointReach, &SoldierVehicles::OnUnloadPointReached);
    Listen(SoldierEvents().onEndPointPassed, &SoldierVehicles::OnEndPointReached);
}

void SoldierVehicles::Die() {
    DrivenUnit::Die();
    // A Water vehicle with showShotFeedback set reports WaterKill if it dies on the way, and
    // nothing once it has parked.
    if (!showShotFeedback || _unloadPointReached || vehicleType == VehicleType::Land) return;
    Events::UIEvents::ShowShotFeedback(vehicleType == VehicleType::Air ? Enums::ShotFeedbackType::AirKill
                                                                       : Enums::ShotFeedbackType::WaterKill);
}

void TransportVehicles::OnUnloadPointReached() {
    Park();
    _unloadPointReached = true;
}

void AttackVehicles::OnUnloadPointReached() {
    Park();
    _unloadPointReached = true;
    if (Detector()) Detector()->SetShootingRange(kParkedRange);
}

void AttackPassengerVehicles::PassengerSwitchedToSpecial() {
    // Until this call the reference is empty and OnUpdate does nothing. One shooter is kept, and
    // the vehicle's animation follows that one.
    _passengerShoot = Owner().GetInChildren<Base::SoldierShoot>();
}

void AttackPassengerVehicles::OnUpdate() {
    if (_passengerShoot && AnimHandler()) AnimHandler()->PlayerInRange(_passengerShoot->IsShooting());
}

}  // namespace Soldiers::Vehicles
