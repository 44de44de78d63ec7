/*
 * Each card draws its texts, bars and button state from the weapon object it shares with the
 * weapons manager. Buying runs into the equip path, which sets the weapon in the manager and then
 * raises an event carrying the card itself. The panel listens for that event and copies what the
 * card currently shows, so a card must be up to date before it raises it. Change and upgrade
 * events keep the cards in step afterwards.
 */
#include "ui/store/StoreUIWeapons.h"

#include "core/data/DataUtility.h"
#include "core/events/WeaponEvents.h"
#include "core/managers/CurrencyManager.h"
#include "core/managers/PlayerWeaponsManager.h"
#include "core/utilities/CustomLogger.h"
#include "ui/store/StoreUITab.h"

namespace UI::Store {

using namespace Engine;
using Enums::PlayerWeaponState;
using Enums::PlayerWeaponType;
using Events::WeaponEvents;
using Managers::PlayerWeaponsManager;

void StoreUIWeapons::OnEnable() {
    Listen(WeaponEvents::onWeaponUpgraded, &StoreUIWeapons::OnUpgradeWeapon);
    Listen(WeaponEvents::onWeaponChanged, &StoreUIWeapons::OnWeaponChanged);
}

void StoreUIWeapons::Setup(std::shared_ptr<Player::Weapons::PlayerWeapon> weapon, int index,
                           PlayerWeaponType weaponType) {
    _weapon = std::move(weapon);
    _id = index;
    _weaponType = weaponType;
    nameText->text = _weapon->Name();
    iconImage->sprite = _weapon->Icon();
    buyValueText->text = std::to_string(_weapon->Cost());
    SetButton(_weapon->CurrentState());
    ShowLevel();
}

void StoreUIWeapons::OnClickBuy() {
    const auto batch = Utilities::DataUtility::SaveAsOne();
    if (Managers::CurrencyManager::Instance()->TrySpend(_weapon->Cost())) OnEquip();
}

// At 4 of 5 this gives "Lvl 4"; at 5 of 5, or anything above, it gives "Max".
std::string StoreUIWeapons::GetCurrentLevelString(int current, int max) {
    return current >= max ? "Max" : Format("Lvl {0}", current);
}

void StoreUIWeapons::OnEquip() {
    // When reached from OnClickBuy, this batch opens inside that method's own, so batches have to
    // nest.
    const auto batch = Utilities::DataUtility::SaveAsOne();
    SetButton(PlayerWeaponState::Equipped);
    PlayerWeaponsManager::Instance()->SetNewWeapon(_weaponType, _weapon);
    WeaponEvents::StoreSelectCurrentWeapon(*this, _weaponType);
    CustomLogger::Log(*this, "Equipped " + _weapon->Name());
}

// Lets a card of the same type drop its equipped mark when another one takes over.
void StoreUIWeapons::OnWeaponChanged(PlayerWeaponType type) {
    if (type == _weaponType) SetButton(_weapon->CurrentState());
}

void StoreUIWeapons::OnUpgradeWeapon(PlayerWeaponType type, int /*level*/) {
    // Compares object identity, so the manager must hold the very weapon given to Setup, not a
    // copy. Cards of unequipped weapons ignore the upgrade.
    if (type != _weaponType || PlayerWeaponsManager::Instance()->Current(type) != _weapon) return;
    ShowLevel();
    WeaponEvents::StoreSelectCurrentWeapon(*this, _weaponType);  // or the panel would go on showing the old level
}

void StoreUIWeapons::SetButton(PlayerWeaponState state) {
    equip->SetActive(state == PlayerWeaponState::Unequipped);
    equipped->SetActive(state == PlayerWeaponState::Equipped);
    buy->SetActive(state == PlayerWeaponState::CanBePurchased);
}

void StoreUIWeapons::ShowLevel() {
    currentLevelText->text = GetCurrentLevelString(_weapon->CurrentLevel(), _weapon->MaxLevel());
    InitStatBars();
}

void StoreUIWeapons::InitStatBars() {
    const auto show = [this](int bar, float current, float max, const char* name) {
        statBars[bar]->Setup(current, max, name, "", true);
    };
    const Settings::WeaponSettings& settings = *PlayerWeaponsManager::Instance()->Settings();
    const bool isMachineGun = _weaponType == PlayerWeaponType::MachineGun;
    // The full-bar values differ by weapon type, so a bar compares a weapon only with its own
    // kind.
    const Settings::StoreStatLimit& full = isMachineGun ? settings.storeStatLimitsMG : settings.storeStatLimitMissile;
    show(0, static_cast<float>(_weapon->Damage()), full.damageLimit, "Damage");
    if (isMachineGun) {
        show(1, _weapon->FireRate(), full.fireRateLimit, "Fire Rate");
        show(2, _weapon->OverheatTime(), full.overheatTimeLimit, "Overheat");
    } else {
        show(1, _weapon->Radius(), full.radiusLimit, "Radius");
        // With a limit of 2, a cool-down of 4 passes 2 out of 4, and a cool-down of 2 passes 2 out
        // of 2.
        show(2, full.cooldownLimit, _weapon->Cooldown(), "Cooldown");  // inverted: shorter is better
    }
}

// Without a tab among its parents, the panel keeps the default missile type.
void StoreUICurrentWeapon::OnCreate() {
    if (const auto* tab = Owner().GetInParent<StoreUITab>()) _type = tab->GetWeaponType();
}

void StoreUICurrentWeapon::OnEnable() {
    Listen(WeaponEvents::onStoreSelectCurrentWeapon, &StoreUICurrentWeapon::OnSelectWeapon);
}

void StoreUICurrentWeapon::OnSelectWeapon(const StoreUIWeapons& card, PlayerWeaponType type) {
    if (type != _type) return;
    icon->sprite = card.IconSprite();
    name->text = card.NameText();
    level->text = card.CurrentLevelText();
    for (std::size_t i = 0; i < statBars.size(); ++i) {
        // Takes the card's finished fill and text instead of working them out again, so the two
        // can't disagree.
        const StoreUIStatBar& shown = *card.statBars[i];
        statBars[i]->Setup(shown.FillAmount(), shown.Name(), shown.Value());
    }
}

}  // namespace UI::Store
