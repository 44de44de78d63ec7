/*
 * Ties the air-drop settings to their asset field names and limits, where a switch described first
 * decides whether later fields are required.
 */
#include "core/settings/PowerupSettings.h"

#include "engine/assets/Assets.h"

namespace Settings {

using namespace Engine;

void PowerupSettings::Describe(Fields& fields) {
    fields("enablePowerupsSpawn", enablePowerupsSpawn);
    // Must come after enablePowerupsSpawn, whose current value sets this rule and the one on
    // missileStats.
    fields("timeBetweenAirDropSpawn", timeBetweenAirDropSpawn,
           {.min = kShortestAirDropTime, .required = enablePowerupsSpawn});
    fields("landMineCountPerPath", landMineCountPerPath, {.min = 0, .max = kMostLaneDrops});
    fields("missileStats", missileStats, {.required = enablePowerupsSpawn});
    fields("missileDropCountPerPath", missileDropCountPerPath, {.min = 0, .max = kMostLaneDrops});
    fields("landMine", landMine);
    fields("missileDrop", missileDrop);
    fields("specialAmmo", specialAmmo);
    fields("dualWeapon", dualWeapon);
}

}  // namespace Settings
