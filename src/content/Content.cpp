/*
 * Runs the registration of each content group, from effects and units to levels and the other
 * scenes. Names such as "Effects/Splash" enter the registry only through this call, so it has to
 * come before the first lookup.
 */
#include "content/Content.h"

#include "content/effects/Effects.h"
#include "content/projectiles/ProjectileTemplates.h"
#include "content/props/PropTemplates.h"
#include "content/rig/Rig.h"
#include "content/scenes/CoreScenes.h"
#include "content/scenes/LevelScenes.h"
#include "content/terrain/Terrain.h"
#include "content/testscenes/TestScenes.h"
#include "content/units/InfantryTemplates.h"
#include "content/units/VehicleTemplates.h"

namespace Content {

void RegisterAll() {
    RegisterEffects();
    RegisterProjectiles();
    RegisterProps();
    RegisterInfantry();
    RegisterVehicles();
    RegisterRig();
    RegisterLevels();
    RegisterEnvironments();
    RegisterCoreScenes();
    RegisterTestScenes();
}

}  // namespace Content
