/*
 * Each kind of power-up is raised as its own PowerupEvents call and then logged by its enumerator
 * name; nothing is stored here.
 */
#include "core/managers/PowerupsManager.h"

#include "core/events/PowerupEvents.h"
#include "engine/assets/EnumNames.h"
#include "engine/base/Log.h"

namespace Managers {

using Enums::PowerupType;
using Events::PowerupEvents;

void PowerupsManager::UsePowerup(PowerupType powerupType) {
    // There is no default case, so a value without a case here raises no event but still reaches
    // the log.
    switch (powerupType) {
        case PowerupType::LandMines: PowerupEvents::SpawnLandMines(); break;
        case PowerupType::Missiles: PowerupEvents::SpawnMissiles(); break;
        case PowerupType::SpecialAmmo: PowerupEvents::SwitchToSpecialAmmo(); break;
        case PowerupType::DualWeapon: PowerupEvents::DualWeapon(); break;
    }
    Engine::Log::Info("Powerup: " + Engine::EnumName(powerupType));
}

}  // namespace Managers
