/*
 * Swings the model child up and down with an endless tween, which leaves the unit's own object
 * free to travel. The tween starts with the unit, and the death event kills it.
 */
#include "battle/vehicles/Drone.h"

#include "battle/units/SoldierEvents.h"
#include "battle/vehicles/ModelHandler.h"
#include "engine/tween/Tween.h"

namespace Soldiers::Vehicles {

using namespace Engine;

void Drone::StartVerticalMovement() {
    // A second call would otherwise stack two tweens on one height.
    StopTweening();
    // Yoyo plays every other loop backwards, so the model returns smoothly to its starting height.
    if (_model) Tweens::LocalMoveY(_model->Owner(), vertical, verticalMovement).Loops(kForever, LoopType::Yoyo);
}

void Drone::StopTweening() {
    if (_model) Tweens::Kill(_model->Owner());
}

void Drone::OnCreate() {
    SoldierVehicles::OnCreate();
    _model = Owner().GetInChildren<ModelHandler>();
}

void Drone::OnEnable() {
    SoldierVehicles::OnEnable();
    Listen(SoldierEvents().onDie, &Drone::StopTweening);
}

void Drone::OnStart() {
    SoldierVehicles::OnStart();
    StartVerticalMovement();
}

}  // namespace Soldiers::Vehicles
