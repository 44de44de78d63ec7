#include "content/Content.h"

#include "content/effects/Effects.h"
#include "content/models/Gallery.h"
#include "content/projectiles/ProjectileTemplates.h"
#include "content/props/PropTemplates.h"
#include "content/rig/Rig.h"
#include "content/scenes/CoreScenes.h"
#include "content/scenes/LevelScenes.h"
#include "content/terrain/Terrain.h"
#include "content/units/InfantryTemplates.h"
#include "content/units/VehicleTemplates.h"
#include "core/Tags.h"
#include "engine/physics/Physics.h"

namespace Content {

void RegisterAll() {
    // The water reaches under all the land, and only what falls into it should splash.
    Engine::Physics::IgnoreCollisions(Layers::kWater, {Layers::kGround, Layers::kScenery});

    RegisterEffects();
    RegisterProjectiles();
    RegisterProps();
    RegisterInfantry();
    RegisterVehicles();
    RegisterRig();
    RegisterLevels();
    RegisterEnvironments();
    RegisterCoreScenes();
    Models::RegisterGalleries();
}

}  // namespace Content
