#pragma once

#include "core/Enums.h"
#include "core/utilities/Singleton.h"

namespace Managers {

// Turns a collected power-up into the request that carries it out.
class PowerupsManager : public Utilities::Singleton<PowerupsManager> {
public:
    void UsePowerup(Enums::PowerupType powerupType);

    // For buttons.
    void LandMine() { UsePowerup(Enums::PowerupType::LandMines); }
    void MissileDrop() { UsePowerup(Enums::PowerupType::Missiles); }
    void SpecialAmmo() { UsePowerup(Enums::PowerupType::SpecialAmmo); }
    void DualWeapon() { UsePowerup(Enums::PowerupType::DualWeapon); }
};

}  // namespace Managers
