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
    // A box that bursts lays mines, or sends missiles, down every lane. These bound how much comes, and how fast.
    static constexpr float kShortestAirDropTime = 2;  // seconds between two boxes of one spawner
    static constexpr int kMostLaneDrops = 12;         // mines, or missiles, on each lane from one box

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
