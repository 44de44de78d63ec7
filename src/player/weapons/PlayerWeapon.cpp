/*
 * Works out a weapon's numbers from its settings and its level. Set and UpdateLevel fix the level
 * first and then have UpdateBaseStats store damage and fire rate, while radius and cool-down are
 * read from the settings at each call.
 */
#include "player/weapons/PlayerWeapon.h"

#include <algorithm>

#include "engine/assets/EnumNames.h"
#include "engine/base/Log.h"

namespace Player::Weapons {

using namespace Engine;

void PlayerWeapon::Set(Asset<Settings::WeaponStats> weaponStats, int index, int level, Enums::PlayerWeaponState state,
                       Enums::PlayerWeaponType type) {
    _stats = std::move(weaponStats);
    _id = index;
    // The maximum is applied last and so wins. With levels 1 to 10, a given 0 becomes 1 and a 14
    // becomes 10.
    _currentLevel = std::min(std::max(level, _stats->initialLevel), MaxLevel());
    _currentState = state;
    _type = type;
    UpdateBaseStats(AddedLevel());
}

void PlayerWeapon::UpdateLevel(int level) {
    _currentLevel = std::min(level, MaxLevel());
    UpdateBaseStats(AddedLevel());
    Log::Info(
        Format("[PlayerWeapon][{0} upgraded to level {1}. Upgrade count: {2}]", Name(), _currentLevel, AddedLevel()));
}

void PlayerWeapon::UpdateState(Enums::PlayerWeaponState state) {
    _currentState = state;
    Log::Info(Format("[PlayerWeapon][{0} updated state to {1}", Name(), EnumName(state)));
}

float PlayerWeapon::Radius() const { return std::min(_stats->impactRadius, _stats->impactRadiusLimit); }

float PlayerWeapon::Cooldown() const {
    const bool afterEachShot = _stats->fillType == Enums::ButtonFillType::Cooldown;
    // The fill type picks both the time and its minimum, so the two always belong together.
    return std::max(afterEachShot ? _stats->cooldown : _stats->overheatCooldown, CooldownMin());
}

float PlayerWeapon::CooldownMin() const {
    const bool afterEachShot = _stats->fillType == Enums::ButtonFillType::Cooldown;
    return afterEachShot ? _stats->cooldownMinimum : _stats->overheatCooldownMinimum;
}

float PlayerWeapon::OverheatTime() const {
    return _type == Enums::PlayerWeaponType::MachineGun ? _stats->timeBeforeOverheat : 0;
}

void PlayerWeapon::UpdateBaseStats(int addedLevel) {
    const WeaponUpgrade& upgrade = _stats->upgrade;
    const Settings::BulletInfo& info = _stats->blueBulletInfo;
    const int damageBonus = upgrade.damage ? addedLevel * upgrade.damagePerUpgrade : 0;
    // With a base of 10, 3 per upgrade and three upgrades, damage is 19, or 15 if that is the
    // limit.
    _damage = std::min(info.Damage + damageBonus, info.DamageLimit);

    // An upgradable gun starts one shot a second below its rate. The weapons' values allow for that.
    const float fireRateBonus = upgrade.fireRate ? upgrade.fireRatePerUpgrade * static_cast<float>(addedLevel) - 1 : 0;
    // Three upgrades of 0.5 each add 1.5 - 1 = 0.5 shots a second.
    _fireRate = std::min(info.FireRate + fireRateBonus, info.FireRateLimit);
}

}  // namespace Player::Weapons
