#include "core/settings/WeaponStats.h"

#include "core/settings/Limits.h"
#include "engine/assets/Fields.h"

namespace Player::Weapons {

void WeaponUpgrade::Describe(Engine::Fields& fields) {
    fields("damage", damage);
    fields("damagePerUpgrade", damagePerUpgrade, Settings::kAmount);
    fields("fireRate", fireRate);
    fields("fireRatePerUpgrade", fireRatePerUpgrade, Engine::kNotNegative);
}

}  // namespace Player::Weapons

namespace Settings {

using namespace Engine;

namespace {

struct GunRules {
    Rule damage;
    Rule fireRate;  // shots per second
    Rule speed;     // metres per second
};

// A shot lives 5 s, so a slower one falls short of the field.
constexpr GunRules kAnyGun{.damage = kAmount, .fireRate = {.min = 0.01, .max = 100}, .speed = {.min = 10, .max = 1000}};

// The good bot wins levels 2, 7 and 14 with every one of the player's guns at the least of each.
constexpr GunRules kPlayersGun{
    .damage = {.min = 5, .max = kAmount.max}, .fireRate = {.min = 1, .max = 100}, .speed = {.min = 40, .max = 1000}};

void DescribeGun(Fields& fields, BulletInfo& gun, const GunRules& rules) {
    fields("Damage", gun.Damage, rules.damage);
    fields("DamageLimit", gun.DamageLimit, rules.damage);
    fields("FireRate", gun.FireRate, rules.fireRate);
    fields("FireRateLimit", gun.FireRateLimit, rules.fireRate);
    // Metres. A unit senses the others within its visual range, and a crowd's senses cost its square.
    fields("VisualRange", gun.VisualRange, {.min = 0, .max = 40});
    fields("ShootingRange", gun.ShootingRange, {.min = 0, .max = 40});
    fields("Speed", gun.Speed, rules.speed);
    fields("Spread", gun.Spread, {.min = 0, .max = 90});
}

}  // namespace

void BulletInfo::Describe(Fields& fields) { DescribeGun(fields, *this, kAnyGun); }

void PlayerBulletInfo::Describe(Fields& fields) { DescribeGun(fields, *this, kPlayersGun); }

void SoundEffects::Describe(Fields& fields) {
    fields("shootSound", shootSound);
    fields("hitSound", hitSound);
    fields("shootPitchMinMax", shootPitchMinMax, kNotNegative);
    fields.Check(shootPitchMinMax.x <= shootPitchMinMax.y, "shootPitchMinMax", "must give the lowest pitch first");
    fields("pitchMultiplier", pitchMultiplier, kNotNegative);
}

void WeaponStats::Describe(Fields& fields) {
    // Past these a button stays dark for much of a level, and a launcher that fired more than four times a second
    // would fill the field with blasts, each of which weighs every unit within its radius.
    constexpr Rule kCooling{.min = 0, .max = 10};  // seconds
    constexpr Rule kLauncherCooldown{.min = 0.25, .max = 20};
    constexpr Rule kBlastRadius{.min = 0, .max = 20};  // metres
    fields("weaponUser", weaponUser);
    fields("playerWeaponType", playerWeaponType);
    fields("tag", tag);
    fields("icon", icon);
    fields("initialLevel", initialLevel, kUpgradeLevel);
    fields("maxLevel", maxLevel, kUpgradeLevel);
    fields("cost", cost, kAmount);
    fields("fillType", fillType);
    fields("overheatCooldownDelay", overheatCooldownDelay, kCooling);
    fields("overheatCooldown", overheatCooldown, {.min = kPositive.min, .max = kCooling.max});
    fields("overheatCooldownMinimum", overheatCooldownMinimum, kCooling);
    fields("timeBeforeOverheat", timeBeforeOverheat, {.min = 1, .max = 60});  // a shorter burst hardly fires
    fields("cooldown", cooldown, kLauncherCooldown);
    fields("cooldownMinimum", cooldownMinimum, kLauncherCooldown);
    fields("blueBulletPrefab", blueBulletPrefab);
    if (weaponUser == Enums::WeaponUser::Player) {
        PlayerBulletInfo players{blueBulletInfo};
        fields("blueBulletInfo", players);
        blueBulletInfo = players;
    } else {
        fields("blueBulletInfo", blueBulletInfo);
    }
    fields("muzzleFlashIndex", muzzleFlashIndex, {.min = -1});
    fields("bulletCount", bulletCount, {.min = 1});
    fields("specialAmmoPrefab", specialAmmoPrefab);
    fields("redBulletPrefab", redBulletPrefab);
    fields("sameAsBlue", sameAsBlue);
    fields("redBulletInfo", redBulletInfo);
    fields("impactForce", impactForce, kNotNegative);
    fields("impactRadius", impactRadius, kBlastRadius);
    fields("impactRadiusLimit", impactRadiusLimit, kBlastRadius);
    fields("upwardForce", upwardForce);
    fields("soundEffects", soundEffects);
    fields("initialCost", initialCost, kAmount);
    fields("addedCostPerUpgrade", addedCostPerUpgrade, kAmount);
    fields("upgrade", upgrade);
}

void WeaponStats::OnValidate() {
    if (weaponUser == Enums::WeaponUser::Vehicle) {
        sameAsBlue = false;
    } else if (sameAsBlue) {
        redBulletInfo.Damage = blueBulletInfo.Damage;
        redBulletInfo.FireRate = blueBulletInfo.FireRate;
        redBulletInfo.ShootingRange = blueBulletInfo.ShootingRange;
        redBulletInfo.Speed = blueBulletInfo.Speed;
        redBulletInfo.Spread = blueBulletInfo.Spread;
    }
}

}  // namespace Settings
