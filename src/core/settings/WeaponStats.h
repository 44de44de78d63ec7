#pragma once

#include <string>

#include "core/Enums.h"
#include "engine/assets/Asset.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"

namespace Player::Weapons {

// What each upgrade adds to one of the player's weapons.
struct WeaponUpgrade {
    bool damage = true;
    int damagePerUpgrade = 0;
    bool fireRate = true;          // while set, the weapon also starts one shot a second below its FireRate
    float fireRatePerUpgrade = 0;  // shots per second

    void Describe(Engine::Fields& fields);
};

}  // namespace Player::Weapons

namespace Settings {

// The numbers of a gun in one side's hands.
struct BulletInfo {
    int Damage = 1;
    int DamageLimit = 100;
    float FireRate = 3;  // shots per second
    float FireRateLimit = 10;
    float VisualRange = 25;    // metres within which a unit notices enemies
    float ShootingRange = 10;  // metres
    float Speed = 50;          // metres per second
    float Spread = 2;          // degrees either way

    void Describe(Engine::Fields& fields);
};

// The same, in the player's hands, held to what still wins a level.
struct PlayerBulletInfo : BulletInfo {
    void Describe(Engine::Fields& fields);
};

struct SoundEffects {
    std::string shootSound;
    std::string hitSound;
    Engine::Vec2 shootPitchMinMax{0, 0};
    float pitchMultiplier = 0;  // for each level of the weapon

    void Describe(Engine::Fields& fields);
};

// One gun, whether the player's or a unit's. Blue is the player's and the allies' side, red the enemy's.
struct WeaponStats {
    Enums::WeaponUser weaponUser = Enums::WeaponUser::Player;
    Enums::PlayerWeaponType playerWeaponType = Enums::PlayerWeaponType::MachineGun;
    std::string tag;  // the name that the player sees
    Engine::Sprite icon;
    int initialLevel = 1;
    int maxLevel = 15;
    int cost = 0;  // gold, in the store

    // Times in seconds.
    Enums::ButtonFillType fillType = Enums::ButtonFillType::Overheat;
    float overheatCooldownDelay = 2.5f;
    float overheatCooldown = 2;
    float overheatCooldownMinimum = 0.5f;
    float timeBeforeOverheat = 3;
    float cooldown = 2;  // after each shot of a launcher
    float cooldownMinimum = 0.5f;

    Engine::Template blueBulletPrefab;
    BulletInfo blueBulletInfo;
    int muzzleFlashIndex = -1;  // -1 for none
    int bulletCount = 100;      // rounds of special ammunition
    Engine::Template specialAmmoPrefab;
    Engine::Template redBulletPrefab;
    bool sameAsBlue = false;  // the red numbers follow the blue ones, except limits and visual range
    BulletInfo redBulletInfo;

    float impactForce = 100;
    float impactRadius = 1;  // metres
    float impactRadiusLimit = 5;
    float upwardForce = 300;
    SoundEffects soundEffects;

    int initialCost = 100;  // gold, for the first upgrade
    int addedCostPerUpgrade = 50;
    Player::Weapons::WeaponUpgrade upgrade;

    void Describe(Engine::Fields& fields);
    void OnValidate();
};

}  // namespace Settings
