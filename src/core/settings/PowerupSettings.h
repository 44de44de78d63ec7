#pragma once

#include <string>
#include <string_view>

#include "core/settings/WeaponStats.h"
#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

namespace Settings {

// Air drops, and the mines and missiles that they bring.
struct PowerupSettings {
    static constexpr std::string_view kPath = "DevSettings/PowerupSettings";

    bool enablePowerupsSpawn = false;
    float timeBetweenAirDropSpawn = 0;        // seconds
    Engine::Vec2 landMineCountPerPath{0, 0};  // a number is drawn between the two and truncated
    Engine::Asset<WeaponStats> missileStats;
    Engine::Vec2 missileDropCountPerPath{0, 0};

    // The labels on the boxes.
    std::string landMine;
    std::string missileDrop;
    std::string specialAmmo;
    std::string dualWeapon;

    void Describe(Engine::Fields& fields);
};

}  // namespace Settings
