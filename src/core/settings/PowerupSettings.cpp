#include "core/settings/PowerupSettings.h"

#include "core/settings/Limits.h"
#include "engine/assets/Assets.h"

namespace Settings {

using namespace Engine;

void PowerupSettings::Describe(Fields& fields) {
    fields("enablePowerupsSpawn", enablePowerupsSpawn);
    fields("timeBetweenAirDropSpawn", timeBetweenAirDropSpawn, {.min = 0.1, .required = enablePowerupsSpawn});
    fields("landMineCountPerPath", landMineCountPerPath, kUnitCount);
    fields("missileStats", missileStats, {.required = enablePowerupsSpawn});
    fields("missileDropCountPerPath", missileDropCountPerPath, kUnitCount);
    fields("landMine", landMine);
    fields("missileDrop", missileDrop);
    fields("specialAmmo", specialAmmo);
    fields("dualWeapon", dualWeapon);
}

}  // namespace Settings
