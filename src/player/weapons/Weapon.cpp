/*
 * Joins the equipped weapon of one type with the special ammunition and the slot's buttons.
 * Loadout events make the slot take up its weapon or read its numbers again, and SetWeaponValues
 * then refreshes ammunition and buttons. The getters work out their values at each call:
 * Multiplied applies the special factors, and the getter then applies the limit. Whether special
 * ammunition is on is kept in the loadout, not here.
 */
#include "player/weapons/Weapon.h"

#include <algorithm>

#include "core/events/PlayerEvents.h"
#include "core/events/PowerupEvents.h"
#include "core/events/WeaponEvents.h"
#include "core/managers/PlayerWeaponsManager.h"
#include "core/utilities/CustomLogger.h"
#include "ui/weaponbuttons/WeaponButtonUI.h"
#include "ui/weaponbuttons/WeaponButtonUpgradeUI.h"

namespace Player::Weapons {

using namespace Engine;
using Events::WeaponEvents;

namespace {

Managers::PlayerWeaponsManager& Loadout() { return *Managers::PlayerWeaponsManager::Instance(); }

}  // namespace

void Weapon::OnCreate() { FindButtons(); }

void Weapon::OnEnable() {
    Listen(Events::PlayerEvents::onSwitchToSpecialWeapon, &Weapon::SetToSpecial);
    Listen(Events::PowerupEvents::onSwitchToSpecialAmmo, &Weapon::SetToSpecial);
    Listen(WeaponEvents::onInitialized, &Weapon::InitCurrentWeapon);
    Listen(WeaponEvents::onWeaponChanged, &Weapon::OnWeaponChanged);
    Listen(WeaponEvents::onWeaponUpgraded, &Weapon::OnWeaponUpgraded);
}

const Template& Weapon::ProjectilePrefab() const {
    return Loadout().IsSpecialWeaponUsed ? Stats().specialAmmoPrefab : Stats().blueBulletPrefab;
}

// The limit comes after the multiplier: 40 doubled is 80, which a limit of 60 brings back to 60.
int Weapon::GetDamage() const { return std::min(Multiplied().damage, Stats().blueBulletInfo.DamageLimit); }

float Weapon::GetFireRate() const { return std::min(Multiplied().fireRate, Stats().blueBulletInfo.FireRateLimit); }

float Weapon::GetRadius() const { return std::min(Multiplied().radius, Stats().impactRadiusLimit); }

float Weapon::GetCooldown() const {
    // Here the limit is a floor, since a multiplier below one shortens the wait: 2 s times 0.25 is
    // 0.5 s, which a minimum of 0.8 s raises again.
    return std::max(Multiplied().cooldown, IsMachineGun() ? Stats().overheatCooldownMinimum : Stats().cooldownMinimum);
}

int Weapon::CurrentValue() const {
    // With an initial cost of 100 and 50 added per upgrade, the price after two upgrades is 200.
    return Stats().initialCost + Stats().addedCostPerUpgrade * _currentWeapon->AddedLevel();
}

void Weapon::Upgrade() { UpgradeTo(_currentWeapon->CurrentLevel() + 1); }

void Weapon::UpgradeTo(int newLevel) {
    // Only the loadout is asked to upgrade. The slot refreshes itself when onWeaponUpgraded
    // arrives for its type.
    if (HasWeapon()) Loadout().UpgradeCurrentWeapon(type, newLevel);
}

void Weapon::SetToSpecial() {
    Loadout().IsSpecialWeaponUsed = true;
    // Each slot that hears the event fills its own button with its own weapon's full count.
    UpdateGameplayButton(Stats().bulletCount);
}

void Weapon::SetToRegular() {
    Loadout().IsSpecialWeaponUsed = false;
    UpdateDebugValues();
}

void Weapon::SetCurrentWeapon() {
    const auto& equipped = Loadout().Current(type);
    // With nothing equipped, the slot keeps the weapon it had, and no spawner is initialized.
    if (!equipped) return;
    _currentWeapon = equipped;
    _hasWeapon = true;
    SetWeaponValues();
    CustomLogger::Log(*this, "Equipped Weapon: " + _currentWeapon->Name());
    WeaponEvents::InitializeBulletSpawner(*this);
}

void Weapon::OnWeaponChanged(Enums::PlayerWeaponType changed) {
    if (changed == type) SetCurrentWeapon();
}

void Weapon::OnWeaponUpgraded(Enums::PlayerWeaponType upgraded, int /*level*/) {
    // The level is not needed, as the numbers are read again from the weapon that the slot holds.
    if (upgraded == type) SetWeaponValues();
}

void Weapon::SetWeaponValues() {
    const PlayerWeapon& weapon = *_currentWeapon;
    CustomLogger::Log(*this, Format("Name {0},\nLevel {1}/{2},\nDamage {3}\nFireRate {4}\nCooldown {5}\nRadius {6}\n",
                                    weapon.Name(), weapon.CurrentLevel(), weapon.MaxLevel(), weapon.Damage(),
                                    weapon.FireRate(), weapon.Cooldown(), weapon.Radius()));

    const auto& loadout = Loadout();
    // Must be set before the button is updated, because that also refreshes the debug values,
    // which use these multipliers.
    _specialAmmo = IsMachineGun() ? loadout.Settings()->machineGunSpecial : loadout.Settings()->missileSpecial;

    // Special rounds that were left over carry on into this level.
    const bool isLauncher = Stats().fillType == Enums::ButtonFillType::Cooldown;
    const int leftOver = isLauncher ? loadout.MissileBulletCount : loadout.MGBulletCount;
    FindButtons();
    UpdateGameplayButton(loadout.IsSpecialWeaponUsed ? leftOver : Stats().bulletCount);
    if (_weaponButtonUpgradeUI) _weaponButtonUpgradeUI->Init(weapon.Icon());
}

void Weapon::FindButtons() {
    // Looked up again at each refresh only while missing, so a button that was not there at
    // creation can still be found later.
    if (!_weaponButtonUI) _weaponButtonUI = Owner().GetInChildren<UI::WeaponUI::WeaponButtonUI>();
    if (!_weaponButtonUpgradeUI) _weaponButtonUpgradeUI = Owner().GetInChildren<UI::WeaponUI::WeaponButtonUpgradeUI>();
}

void Weapon::UpdateGameplayButton(int bulletCount) {
    // Comes before the check, so a slot without a button still has current debug values.
    UpdateDebugValues();
    if (!_weaponButtonUI) return;
    _weaponButtonUI->UpdateBulletValues(bulletCount);
    _weaponButtonUI->UpdateIcon(_currentWeapon->Icon(), _currentWeapon->Name());
}

void Weapon::UpdateDebugValues() { debugger = Multiplied(); }

WeaponDebugger Weapon::Multiplied() const {
    const bool special = Loadout().IsSpecialWeaponUsed;
    // A factor counts only if special ammunition is on and it changes that number; otherwise it is
    // 1.
    const auto factor = [special](bool switchedOn, float multiplier) { return special && switchedOn ? multiplier : 1; };
    const Settings::SpecialAmmo& ammo = _specialAmmo;
    const PlayerWeapon& weapon = *_currentWeapon;
    // The weapon's own numbers are already limited, but a multiplier can take them past the limit
    // again, so the getters limit the result once more. Damage loses its fraction: 15 times 1.5
    // gives 22.
    return {
        .currentValue = weapon.CurrentLevel(),
        .damage = static_cast<int>(factor(ammo.damage, ammo.damageMultiplier) * static_cast<float>(weapon.Damage())),
        .fireRate = factor(ammo.fireRate, ammo.fireRateMultiplier) * weapon.FireRate(),
        .radius = factor(ammo.radius, ammo.radiusMultiplier) * weapon.Radius(),
        .cooldown = factor(ammo.cooldown, ammo.cooldownMultiplier) * weapon.Cooldown(),
    };
}

}  // namespace Player::Weapons
