#pragma once

#include "battle/vehicles/SoldierVehicles.h"
#include "core/utilities/TweenSetup.h"

namespace Soldiers::Vehicles {

class ModelHandler;

// A vehicle whose model bobs up and down for as long as it lives.
class Drone : public SoldierVehicles {
public:
    float vertical = 0;  // the model's local height at the far end of a swing
    Utilities::Tween::TweenSetup verticalMovement;

    void StartVerticalMovement();
    void StopTweening();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Engine::Ref<ModelHandler> _model;
};

}  // namespace Soldiers::Vehicles
