#pragma once

#include "engine/scene/Ref.h"

namespace Engine {
class Object;
class ParticleSystem;
}  // namespace Engine

namespace Soldiers::Vehicles {

// The parts of one model variant that the rest of the unit works with.
struct ModelSwitchComponents {
    Engine::Ref<Engine::Object> model;  // the variant itself
    Engine::Ref<Engine::Object> firePoint;
    Engine::Ref<Engine::ParticleSystem> muzzleFlash;
    Engine::Ref<Engine::Object> rotatingPart;
};

}  // namespace Soldiers::Vehicles
