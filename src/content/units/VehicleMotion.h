#pragma once

#include <vector>

#include "content/models/Vehicles.h"
#include "engine/scene/Component.h"

namespace Engine {
class NavAgent;
}

namespace Content {

// Rolls a vehicle's wheels at the pace of its agent, and spins its rotors.
class RunningGear : public Engine::Component {
public:
    RunningGear(const Models::VehicleBody& body, const Models::VehicleObjects& objects);

    // Lets the rotors run down.
    void CutEngine() { _engineOn = false; }

private:
    struct Spindle {
        Engine::Ref<Engine::Object> object;
        Engine::Vec3 axis;
        float radius;  // metres; 0 for a rotor
        float angle = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;

    std::vector<Spindle> _spindles;
    Engine::Ref<Engine::NavAgent> _agent;
    float _throttle = 1;
    bool _engineOn = true;
};

// A wreck lies for a while and then fades away, since later vehicles drive straight over the spot.
class Wreckage : public Engine::Component {
private:
    void OnEnable() override { Run(ClearAway()); }

    Engine::Routine ClearAway();
};

}  // namespace Content
