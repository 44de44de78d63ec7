/*
 * Picks the weapon to offer from the level number, equips it on request and takes it back when the
 * screen is disabled. `OnStart()` must have set the manager and the level before the weapons'
 * initialised event can have an effect. The weapons held before the trial are remembered in
 * `GetRandomWeapon()`, and `_trying` records that there is something to give back.
 */
#include "ui/endlevel/WeaponTrialUI.h"

#include "core/events/UIEvents.h"
#include "core/events/WeaponEvents.h"
#include "ui/screens/LevelFacts.h"

namespace UI {

using namespace Engine;
using Enums::PlayerWeaponState;
using Enums::PlayerWeaponType;
using Events::UIEvents;

bool WeaponTrialUI::BuyTrialAvailable() const {
    // True on levels 6, 11 and so on. Level 1 passes the division too, so the manager must also
    // have a trial weapon to sell.
    return _levelCount % kTrialInterval == 1 && _weaponManager && _weaponManager->TrialWeapon();
}

void WeaponTrialUI::OnEnable() { Listen(Events::WeaponEvents::onInitialized, &WeaponTrialUI::Init); }

void WeaponTrialUI::OnStart() {
    _weaponManager = Managers::PlayerWeaponsManager::Instance();
    _levelCount = CurrentLevel();
    Bind(closeButton->onClick, &WeaponTrialUI::ClosePopup);
    ClosePopup();
    ScreenUI::OnStart();
}

void WeaponTrialUI::OnDisable() {
    // The flag is cleared as it is read, so the weapons go back once. The level check matters
    // because the original weapons are recorded only on trial levels.
    if (std::exchange(_trying, false) && TrialAvailable() && _weaponManager) ResetWeapon();
}

void WeaponTrialUI::Init() {
    if (!_weaponManager) return;
    if (TrialAvailable()) {
        GetRandomWeapon();
    } else if (BuyTrialAvailable()) {
        GetTrialWeapon();
    }
}

void WeaponTrialUI::GetRandomWeapon() {
    // A repeated event would draw another weapon and could record the one on trial as the
    // original.
    if (std::exchange(_initialized, true)) return;
    _origMG = _weaponManager->CurrentMachineGun();
    _origMissile = _weaponManager->CurrentMissile();
    randomWeapon = _weaponManager->GetRandomWeapon();
    SetWeapon();
}

void WeaponTrialUI::GetTrialWeapon() {
    randomWeapon = _weaponManager->TrialWeapon();
    SetWeapon();
}

void WeaponTrialUI::SetWeapon() {
    // Without a weapon the popup keeps its contents, and `EquipRandomWeapon()` leaves `_trying`
    // unset.
    if (!randomWeapon) return;
    weaponNameTMP->text = randomWeapon->Name();
    icon->sprite = randomWeapon->Icon();
    icon->color = kWhite;
}

void WeaponTrialUI::TryWeapon() {
    EquipRandomWeapon();
    ClosePopup();
}

void WeaponTrialUI::EquipRandomWeapon() {
    if (!randomWeapon) return;
    _trying = true;
    _weaponManager->SetNewWeapon(randomWeapon->WeaponType(), randomWeapon);
}

void WeaponTrialUI::OpenStore() {
    // With no weapon chosen, the store opens on the machine guns.
    const bool isLauncher = randomWeapon && randomWeapon->WeaponType() == PlayerWeaponType::Missile;
    UIEvents::ShowStoreTab(isLauncher ? Store::Tab::Missiles : Store::Tab::MachineGuns);
    ClosePopup();
}

void WeaponTrialUI::ClosePopup() {
    HideScreen();
    UIEvents::HideWeaponTrial();
}

void WeaponTrialUI::ResetWeapon() {
    // Both slots are restored, whichever of them the trial weapon took.
    _weaponManager->SetNewWeapon(PlayerWeaponType::Missile, _origMissile);
    _weaponManager->SetNewWeapon(PlayerWeaponType::MachineGun, _origMG);
    // Has to precede the save, which stores the weapon's current state, so that it is on sale
    // again after the trial.
    randomWeapon->UpdateState(PlayerWeaponState::CanBePurchased);
    _weaponManager->SaveWeaponData(randomWeapon->WeaponType(), randomWeapon->ID(), randomWeapon->CurrentLevel(),
                                   randomWeapon->CurrentState());
}

}  // namespace UI
