#pragma once

#include <optional>

#include "core/Enums.h"
#include "core/settings/WeaponStats.h"
#include "engine/assets/Asset.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"

namespace Player::Weapons {

// What each upgrade level adds to an enemy unit.
struct SoldierUpgrade {
    bool armor = true;
    int armorPerUpgrade = 0;
    bool damage = true;
    int damagePerUpgrade = 0;

    void Describe(Engine::Fields& fields);
};

}  // namespace Player::Weapons

namespace Settings {

// One kind of unit, as an ally (blue) and as an enemy (red). Speeds are in metres per second, times in seconds.
struct SoldierStats {
    Engine::Asset<WeaponStats> weapon;
    float hitAwarenessRange = 2;                            // metres within which a hit alerts its own side
    float hitTime = 0.1f;                                   // how long the hit material shows
    float dieTime = 1;                                      // from death until the die material shows
    std::optional<Engine::PhysicsMaterial> physicMaterial;  // of the ragdoll
    Enums::TroopType troopType = Enums::TroopType::Soldier;
    Enums::TroopClass troopClass = Enums::TroopClass::Unset;

    int blueMaxHP = 0;  // an ally has five times as many points
    float blueMoveSpeed = 0;
    std::optional<Engine::Material> blueHitMaterial;
    std::optional<Engine::Material> blueDieMaterial;

    bool sameAsBlue = false;  // red health and speed follow the blue ones
    int redMaxHP = 0;
    bool enableRandomSpeed = false;
    Engine::Vec2 randomSpeed{0, 0};  // (least, greatest)
    float redMoveSpeed = 0;
    std::optional<Engine::Material> redHitMaterial;
    std::optional<Engine::Material> redDieMaterial;
    Engine::Template coinDropPrefab;
    float fadeDuration = 2;
    float fadeDelay = 7;  // from death until the fade
    Player::Weapons::SoldierUpgrade redTroopUpgrade;

    // An ally with no health falls as it appears, and one with no speed never arrives where it marches.
    bool FitToFight() const { return blueMaxHP >= 1; }
    bool FitToMarch() const { return blueMoveSpeed > 0; }

    void Describe(Engine::Fields& fields);
    void OnValidate();
};

}  // namespace Settings
