#pragma once

#include <memory>
#include <vector>

#include "core/data/Records.h"
#include "core/settings/WeaponSettings.h"
#include "core/utilities/Singleton.h"
#include "player/weapons/PlayerWeapon.h"

namespace Managers {

// The loadout: the weapons on offer for each slot, with their saved level and state, and the one that is equipped.
// The lists are built afresh, over five frames, after every level load; take them on WeaponEvents::onInitialized.
// Wherever a type is asked for, anything but MachineGun means the missile slot.
class PlayerWeaponsManager : public Utilities::Singleton<PlayerWeaponsManager> {
public:
    // Shared, so that a slot or a store card may keep a weapon while the lists are being replaced.
    using WeaponPtr = std::shared_ptr<Player::Weapons::PlayerWeapon>;
    using WeaponList = std::vector<WeaponPtr>;

    Engine::Asset<::Settings::WeaponSettings> settings;  // loaded by its path if left empty

    // What the battle display carries from one level to the next.
    bool IsSpecialWeaponUsed = false;  // in both slots
    int MGBulletCount = 0;             // special rounds left
    int MissileBulletCount = 0;
    float CurrentZoom = 0;  // where the zoom slider starts; 0 for its default

    const Engine::Asset<::Settings::WeaponSettings>& Settings() const { return settings; }
    const WeaponList& MachineGunItems() const { return _machineGuns.weapons; }
    const WeaponList& Missiles() const { return _missiles.weapons; }
    const WeaponPtr& CurrentMachineGun() const { return _machineGuns.current; }
    const WeaponPtr& CurrentMissile() const { return _missiles.current; }
    const WeaponPtr& Current(Enums::PlayerWeaponType type) { return SlotOf(type).current; }
    const WeaponPtr& TrialWeapon() const { return _trialWeapon; }

    void SetNewWeapon(Enums::PlayerWeaponType type, WeaponPtr newWeapon);
    void UpgradeCurrentWeapon(Enums::PlayerWeaponType type, int level);

    // Picks the trial weapon from those that the player does not own. Empty when there is none.
    WeaponPtr GetRandomWeapon();

    Data::Types::WeaponsDataNew LoadWeaponData(Enums::PlayerWeaponType type, int index) const;
    void SaveWeaponData(Enums::PlayerWeaponType type, int index, int level, Enums::PlayerWeaponState state);

    // Builds the lists again from the saves.
    void Init();

private:
    struct Slot {
        WeaponList weapons;
        WeaponPtr current;
    };

    void OnCreate() override;
    void OnEnable() override;

    Engine::Routine InitWeaponList();
    WeaponList GetWeaponList(const std::vector<Engine::Asset<::Settings::WeaponStats>>& weapons,
                             Enums::PlayerWeaponType type) const;
    WeaponPtr GetEquipped(Enums::PlayerWeaponType type);
    void SetState(Enums::PlayerWeaponType type, Player::Weapons::PlayerWeapon& weapon, Enums::PlayerWeaponState state);
    Slot& SlotOf(Enums::PlayerWeaponType type);

    Slot _machineGuns;
    Slot _missiles;
    WeaponPtr _trialWeapon;
};

}  // namespace Managers
