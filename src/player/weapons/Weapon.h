#pragma once

#include <memory>

#include "core/Enums.h"
#include "core/settings/WeaponSettings.h"
#include "engine/scene/Component.h"
#include "player/weapons/PlayerWeapon.h"

namespace UI::WeaponUI {
class WeaponButtonUI;
class WeaponButtonUpgradeUI;
}  // namespace UI::WeaponUI

namespace Player::Weapons {

// A slot's numbers with their multipliers but without their limits, for inspection.
struct WeaponDebugger {
    int currentValue = 0;  // the level
    int damage = 0;
    float fireRate = 0;
    float radius = 0;
    float cooldown = 0;
};

// One of the two battle slots. It follows the equipped weapon of its type, applies special ammunition, and keeps the
// fire button and the upgrade button among its children up to date.
class Weapon : public Engine::Component {
public:
    Enums::PlayerWeaponType type = Enums::PlayerWeaponType::MachineGun;
    WeaponDebugger debugger;

    Enums::PlayerWeaponType Type() const { return type; }
    bool IsMachineGun() const { return type == Enums::PlayerWeaponType::MachineGun; }

    // For the few frames before the loadout is ready, the slot holds a weapon that does nothing.
    bool HasWeapon() const { return _hasWeapon; }
    const PlayerWeapon& CurrentWeapon() const { return *_currentWeapon; }
    const Settings::WeaponStats& Stats() const { return _currentWeapon->Stats(); }

    // What the next shot is like.
    const Engine::Template& ProjectilePrefab() const;
    int GetDamage() const;
    float GetFireRate() const;  // shots per second
    float GetRadius() const;    // metres
    float GetCooldown() const;  // seconds

    // The price of the next upgrade, in gold. The caller of Upgrade has already taken it.
    int CurrentValue() const;
    void Upgrade();
    void UpgradeTo(int newLevel);

    // Special ammunition is on or off for both slots at once.
    void SetToSpecial();
    void SetToRegular();

private:
    void OnCreate() override;
    void OnEnable() override;

    void InitCurrentWeapon() { SetCurrentWeapon(); }
    void SetCurrentWeapon();
    void OnWeaponChanged(Enums::PlayerWeaponType changed);
    void OnWeaponUpgraded(Enums::PlayerWeaponType upgraded, int level);
    void SetWeaponValues();
    void FindButtons();
    void UpdateGameplayButton(int bulletCount);
    void UpdateDebugValues();
    WeaponDebugger Multiplied() const;

    std::shared_ptr<const PlayerWeapon> _currentWeapon = std::make_shared<PlayerWeapon>();
    bool _hasWeapon = false;
    Settings::SpecialAmmo _specialAmmo;
    Engine::Ref<UI::WeaponUI::WeaponButtonUI> _weaponButtonUI;
    Engine::Ref<UI::WeaponUI::WeaponButtonUpgradeUI> _weaponButtonUpgradeUI;
};

}  // namespace Player::Weapons
