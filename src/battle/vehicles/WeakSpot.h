#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace Soldiers::Vehicles {

// A trigger on a living vehicle that praises the player for putting a missile into it.
class WeakSpot : public Engine::Component, public Engine::TriggerListener {
private:
    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Soldiers::Vehicles
