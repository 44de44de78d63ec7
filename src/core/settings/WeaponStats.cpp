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

void BulletInfo::Describe(Fields& fields) {
    constexpr Rule kFireRate{.min = 0.01, .max = 100};
    fields("Damage", Damage, kAmount);
    fields("DamageLimit", DamageLimit, kAmount);
    fields("FireRate", FireRate, kFireRate);
    fields("FireRateLimit", FireRateLimit, kFireRate);
    fields("VisualRange", VisualRange, kNotNegative);
    fields("ShootingRange", ShootingRange, kNotNegative);
    fields("Speed", Speed, kPositive);
    fields("Spread", Spread, {.min = 0, .max = 90});
}

void SoundEffects::Describe(Fields& fields) {
    fields("shootSound", shootSound);
    fields("hitSound", hitSound);
    fields("shootPitchMinMax", shootPitchMinMax, kNotNegative);
    fields.Check(shootPitchMinMax.x <= shootPitchMinMax.y, "shootPitchMinMax", "must give the lowest pitch first");
    fields("pitchMultiplier", pitchMultiplier, kNotNegative);
}

void WeaponStats::Describe(Fields& fields) {
    fields("weaponUser", weaponUser);
    fields("playerWeaponType", playerWeaponType);
    fields("tag", tag);
    fields("icon", icon);
    fields("initialLevel", initialLevel, kUpgradeLevel);
    fields("maxLevel", maxLevel, kUpgradeLevel);
    fields("cost", cost, kAmount);
    fields("fillType", fillType);
    fields("overheatCooldownDelay", overheatCooldownDelay, kNotNegative);
    fields("overheatCooldown", overheatCooldown, kPositive);
    fields("overheatCooldownMinimum", overheatCooldownMinimum, kNotNegative);
    fields("timeBeforeOverheat", timeBeforeOverheat, kPositive);
    fields("cooldown", cooldown, kPositive);
    fields("cooldownMinimum", cooldownMinimum, kNotNegative);
    fields("blueBulletPrefab", blueBulletPrefab);
    fields("blueBulletInfo", blueBulletInfo);
    fields("muzzleFlashIndex", muzzleFlashIndex, {.min = -1});
    fields("bulletCount", bulletCount, {.min = 1});
    fields("specialAmmoPrefab", specialAmmoPrefab);
    fields("redBulletPrefab", redBulletPrefab);
    fields("sameAsBlue", sameAsBlue);
    fields("redBulletInfo", redBulletInfo);
    fields("impactForce", impactForce, kNotNegative);
    fields("impactRadius", impactRadius, kNotNegative);
    fields("impactRadiusLimit", impactRadiusLimit, kNotNegative);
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
