#include "core/settings/WeaponSettings.h"

#include <algorithm>

#include "core/settings/Limits.h"
#include "engine/assets/Assets.h"

namespace Settings {

using namespace Engine;

namespace {

// The store builds a card for every entry, anew with each level: 4,096 weapons took the content checker 26 s and the
// game 640 MB. Five weapons or six crosshairs fill the tallest screen, and a player earns some 13,000 gold in the first
// 25 levels, which the five delivered machine guns alone cost. Twenty are four screens of cards, more than a campaign
// buys.
constexpr Rule kOnOffer{.required = true, .keepsPlaces = true, .mostEntries = WeaponSettings::kMostOnSale};

// An upgradable fire rate starts one shot a second lower, which must leave something.
bool FiresAtFirstLevel(const Asset<WeaponStats>& weapon) {
    return !weapon || !weapon->upgrade.fireRate || weapon->blueBulletInfo.FireRate > 1;
}

}  // namespace

// Special rounds only ever help: a weaker round would hold the gun back for all of its rounds. The weapon's limits and
// its least cool-down bound what they bring.
void SpecialAmmo::Describe(Fields& fields) {
    constexpr Rule kMultiplier{.min = 1, .max = 10};
    fields("damage", damage);
    fields("damageMultiplier", damageMultiplier, kMultiplier);
    fields("fireRate", fireRate);
    fields("fireRateMultiplier", fireRateMultiplier, kMultiplier);
    fields("radius", radius);
    fields("radiusMultiplier", radiusMultiplier, kMultiplier);
    fields("cooldown", cooldown);
    fields("cooldownMultiplier", cooldownMultiplier, {.min = 0.1, .max = 1});
}

void StoreStatLimit::Describe(Fields& fields) {
    fields("weaponType", weaponType);
    fields("damageLimit", damageLimit, kPositive);
    fields("fireRateLimit", fireRateLimit, kPositive);
    fields("radiusLimit", radiusLimit, kPositive);
    fields("cooldownLimit", cooldownLimit, kPositive);
    fields("overheatTimeLimit", overheatTimeLimit, kPositive);
}

void Crosshair::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("cost", cost, kAmount);
}

void WeaponSettings::Describe(Fields& fields) {
    fields("mgFireRateMultiplierOnEarlyLevelsVariant", mgFireRateMultiplierOnEarlyLevelsVariant);
    fields("mgOverheatMultiplierOnEarlyLevelsVariant", mgOverheatMultiplierOnEarlyLevelsVariant);
    fields("missileCooldownMultiplierOnEarlyLevelsVariant", missileCooldownMultiplierOnEarlyLevelsVariant);
    fields("machineGuns", machineGuns, kOnOffer);
    fields.Check(std::ranges::all_of(machineGuns, FiresAtFirstLevel), "machineGuns",
                 "holds a gun whose fire rate is upgradable but not above 1, so that it would start at 0 or less");
    fields("missiles", missiles, kOnOffer);
    fields("machineGunSpecial", machineGunSpecial);
    fields("missileSpecial", missileSpecial);
    fields("storeStatLimitsMG", storeStatLimitsMG);
    fields("storeStatLimitMissile", storeStatLimitMissile);
    fields("crosshairs", crosshairs, kOnOffer);
}

}  // namespace Settings
