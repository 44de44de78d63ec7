#pragma once

#include "battle/vehicles/ModelSwitchComponents.h"
#include "engine/scene/Component.h"

namespace Engine {
class Light;
}

namespace Soldiers {
class SoldierEvents;
}

namespace Soldiers::Vehicles {

// One look of a vehicle. Its head light shines in night missions only.
class ModelComponents : public Engine::Component {
public:
    Engine::Vec2 minMaxLevel;      // the levels at which it shows, both included; level 0 is the wreck
    bool switchComponents = true;  // hands its parts to the unit when it is shown
    ModelSwitchComponents components;

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Ref<Engine::Light> _headLight;
};

// Holds a vehicle's looks as its children, each with a ModelComponents. The first child is the wreck.
class ModelHandler : public Engine::Component {
public:
    static constexpr int kWreckLevel = 0;

    Engine::Object* DeformedModel() const { return _deformedModel.Get(); }

    // Shows the variants of that level, and hides the others.
    void SwitchModels(int index);

private:
    void OnCreate() override;

    Engine::Ref<SoldierEvents> _events;  // none on a prop
    Engine::Ref<Engine::Object> _deformedModel;
};

}  // namespace Soldiers::Vehicles
