#pragma once

#include <string>

#include "battle/vehicles/ModelSwitchComponents.h"
#include "engine/scene/Component.h"

namespace Soldiers {
class SoldierEvents;
}

namespace Soldiers::Vehicles {

class ModelHandler;

// Turns a vehicle, or a prop that looks like one, into its wreck, with a blast that hurts both sides.
class VehicleExplode : public Engine::Component {
public:
    int damage = 100;  // to each unit in the blast
    float explosionForce = 0;
    float explosionRadius = 0;  // metres
    float upwardForce = 0;      // metres by which the blast's centre seems lowered
    Engine::Vec3 centerOffset;
    Engine::Ref<Engine::ParticleSystem> explosionEffects;
    std::string soundEffect;

    void StartExplode() { Run(Explode()); }

    // The variant that was shown last.
    Engine::Object* DefaultModel() const { return _defaultModel.Get(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void SetDefaultModel(const ModelSwitchComponents& components) { _defaultModel = components.model; }
    Engine::Routine Explode();

    Engine::Ref<Engine::Object> _defaultModel;
    Engine::Ref<Engine::Object> _deformedModel;
    Engine::Ref<SoldierEvents> _soldierEvents;  // none on a prop
    Engine::Ref<ModelHandler> _modelHandler;
};

}  // namespace Soldiers::Vehicles
