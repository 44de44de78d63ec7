#pragma once

#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "core/settings/WeaponStats.h"
#include "engine/assets/Asset.h"
#include "engine/ui/Sprite.h"

namespace Settings {

// While special ammunition lasts, each number that is switched on is multiplied.
struct SpecialAmmo {
    bool damage = true;
    float damageMultiplier = 1;
    bool fireRate = true;
    float fireRateMultiplier = 1;
    bool radius = true;
    float radiusMultiplier = 1;
    bool cooldown = true;
    float cooldownMultiplier = 1;

    void Describe(Engine::Fields& fields);
};

// The same, as an asset of its own.
using SpecialWeaponSettings = SpecialAmmo;

// The values at which the store's bars are full.
struct StoreStatLimit {
    Enums::PlayerWeaponType weaponType = Enums::PlayerWeaponType::MachineGun;
    float damageLimit = 0;
    float fireRateLimit = 0;
    float radiusLimit = 0;
    float cooldownLimit = 0;  // this bar is inverted: a shorter cool-down fills more
    float overheatTimeLimit = 0;

    void Describe(Engine::Fields& fields);
};

struct Crosshair {
    Engine::Sprite sprite;
    int cost = 0;  // gold

    void Describe(Engine::Fields& fields);
};

// Everything that the player can shoot or aim with. The lists are in store order, never empty and at most kMostOnSale
// long; an item's index is its id in the save, and a new player owns item 0. A weapon that cannot be loaded leaves an
// empty place.
struct WeaponSettings {
    static constexpr std::string_view kPath = "DevSettings/WeaponSettings";
    static constexpr std::size_t kMostOnSale = 20;  // in each list

    float mgFireRateMultiplierOnEarlyLevelsVariant = 0;
    float mgOverheatMultiplierOnEarlyLevelsVariant = 0;
    float missileCooldownMultiplierOnEarlyLevelsVariant = 0;
    std::vector<Engine::Asset<WeaponStats>> machineGuns;
    std::vector<Engine::Asset<WeaponStats>> missiles;
    SpecialAmmo machineGunSpecial;
    SpecialAmmo missileSpecial;
    StoreStatLimit storeStatLimitsMG;
    StoreStatLimit storeStatLimitMissile;
    std::vector<Crosshair> crosshairs;

    void Describe(Engine::Fields& fields);
};

}  // namespace Settings
