/*
 * Builds the player's machine guns and missiles from the settings and the save, and keeps one
 * current weapon for each of the two slots. The lists are rebuilt on enabling and after each scene
 * load, so what must last has to be in the save. State changes therefore go through SetState,
 * which updates the weapon and its saved record together.
 */
#include "core/managers/PlayerWeaponsManager.h"

#include <algorithm>

#include "core/data/DataKey.h"
#include "core/data/DataUtility.h"
#include "core/events/ProgressionEvents.h"
#include "core/events/WeaponEvents.h"
#include "core/utilities/CustomLogger.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"

namespace Managers {

using namespace Engine;
using Data::Types::WeaponsDataNew;
using Enums::PlayerWeaponState;
using Enums::PlayerWeaponType;
using Events::WeaponEvents;
using Player::Weapons::PlayerWeapon;

namespace {

// The index is the weapon's place in the settings list, so reordering that list would hand one
// weapon's saved level and state to another.
std::string WeaponKey(PlayerWeaponType type, int index) {
    const bool isMachineGun = type == PlayerWeaponType::MachineGun;
    return Format("{0}_{1}", isMachineGun ? Data::DataKey::StoreMachineGun : Data::DataKey::StoreMissiles, index);
}

}  // namespace

void PlayerWeaponsManager::OnCreate() {
    if (!settings) settings = LoadAsset<::Settings::WeaponSettings>(::Settings::WeaponSettings::kPath);
    Singleton::OnCreate();
}

void PlayerWeaponsManager::OnEnable() {
    Init();
    Listen(Events::ProgressionEvents::onSceneLoaded, &PlayerWeaponsManager::Init);
}

void PlayerWeaponsManager::Init() {
    if (settings) Run(InitWeaponList());
}

// Spread over several frames. Both lists must be filled before GetEquipped searches them, and the
// event comes last, when each slot has its current weapon. Until then a slot may still point to a
// weapon of the previous list, which the shared pointer keeps alive.
Routine PlayerWeaponsManager::InitWeaponList() {
    _machineGuns.weapons = GetWeaponList(settings->machineGuns, PlayerWeaponType::MachineGun);
    co_await NextFrame();
    _missiles.weapons = GetWeaponList(settings->missiles, PlayerWeaponType::Missile);
    co_await NextFrame();
    _machineGuns.current = GetEquipped(PlayerWeaponType::MachineGun);
    co_await NextFrame();
    _missiles.current = GetEquipped(PlayerWeaponType::Missile);
    co_await NextFrame();
    WeaponEvents::Initialized();
    CustomLogger::Log(*this, "Initialized weapons");
}

PlayerWeaponsManager::WeaponList PlayerWeaponsManager::GetWeaponList(
    const std::vector<Asset<::Settings::WeaponStats>>& weapons, PlayerWeaponType type) const {
    WeaponList list;
    for (int index = 0; index < std::ssize(weapons); ++index) {
        const auto& stats = weapons[index];
        // A gap in the settings is skipped but still uses up its index: with entry 1 empty, the
        // list holds the IDs 0 and 2. A weapon's ID can thus differ from its position in the list,
        // and the save keys do not shift.
        if (!stats) continue;
        const WeaponsDataNew saved = LoadWeaponData(type, index);
        list.push_back(std::make_shared<PlayerWeapon>());
        list.back()->Set(stats, index, saved.Level(), saved.State(), type);
    }
    return list;
}

PlayerWeaponsManager::WeaponPtr PlayerWeaponsManager::GetEquipped(PlayerWeaponType type) {
    const WeaponList& weapons = SlotOf(type).weapons;
    WeaponPtr equipped;
    for (const WeaponPtr& weapon : weapons) {
        if (weapon->CurrentState() != PlayerWeaponState::Equipped) continue;
        if (equipped) {
            // Only a damaged save has two. Left so, the second could never be chosen in the store.
            SetState(type, *weapon, PlayerWeaponState::Unequipped);
        } else {
            equipped = weapon;
        }
    }
    // With no weapon marked as equipped, the first in the list takes the place, and that is saved
    // too.
    if (!equipped) {
        equipped = weapons.front();
        SetState(type, *equipped, PlayerWeaponState::Equipped);
    }
    return equipped;
}

void PlayerWeaponsManager::SetNewWeapon(PlayerWeaponType type, WeaponPtr newWeapon) {
    WeaponPtr& current = SlotOf(type).current;
    // The old weapon is released before the new one is equipped. In this order, choosing the
    // weapon already in use still leaves it equipped.
    if (current) SetState(type, *current, PlayerWeaponState::Unequipped);
    current = std::move(newWeapon);
    SetState(type, *current, PlayerWeaponState::Equipped);
    WeaponEvents::WeaponChanged(type == PlayerWeaponType::MachineGun ? type : PlayerWeaponType::Missile);
}

void PlayerWeaponsManager::UpgradeCurrentWeapon(PlayerWeaponType type, int level) {
    const WeaponPtr weapon = Current(type);
    if (!weapon) return;
    // The level is a target, not a step, and stops at the weapon's maximum: asking for 12 where
    // the maximum is 10 saves and announces 10.
    const int newLevel = std::min(level, weapon->MaxLevel());
    weapon->UpdateLevel(newLevel);
    SaveWeaponData(type, weapon->ID(), newLevel, weapon->CurrentState());
    WeaponEvents::WeaponUpgrade(type, newLevel);
}

// Draws from both slots together, among weapons still for sale, and remembers the pick as the
// trial weapon. Gives null when nothing is left to buy. No state is changed or saved.
PlayerWeaponsManager::WeaponPtr PlayerWeaponsManager::GetRandomWeapon() {
    WeaponList forSale;
    for (const Slot* slot : {&_machineGuns, &_missiles}) {
        std::ranges::copy_if(slot->weapons, std::back_inserter(forSale), [](const WeaponPtr& weapon) {
            return weapon->CurrentState() == PlayerWeaponState::CanBePurchased;
        });
    }
    _trialWeapon = forSale.empty() ? nullptr : Random().Pick(forSale);
    return _trialWeapon;
}

WeaponsDataNew PlayerWeaponsManager::LoadWeaponData(PlayerWeaponType type, int index) const {
    // Without a save, index 0 starts equipped and the others are for sale, at level 1, so a new
    // player begins with one weapon of a type in hand.
    const WeaponsDataNew unsaved(1, index == 0 ? PlayerWeaponState::Equipped : PlayerWeaponState::CanBePurchased);
    return Utilities::DataUtility::Load(WeaponKey(type, index), unsaved);
}

void PlayerWeaponsManager::SaveWeaponData(PlayerWeaponType type, int index, int level, PlayerWeaponState state) {
    const std::string key = WeaponKey(type, index);
    Utilities::DataUtility::Save(key, WeaponsDataNew(level, state));
    CustomLogger::Log(*this, "Saved " + key);
}

void PlayerWeaponsManager::SetState(PlayerWeaponType type, PlayerWeapon& weapon, PlayerWeaponState state) {
    weapon.UpdateState(state);
    SaveWeaponData(type, weapon.ID(), weapon.CurrentLevel(), state);
}

PlayerWeaponsManager::Slot& PlayerWeaponsManager::SlotOf(PlayerWeaponType type) {
    return type == PlayerWeaponType::MachineGun ? _machineGuns : _missiles;
}

}  // namespace Managers
