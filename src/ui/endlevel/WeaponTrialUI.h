#pragma once

#include "core/managers/PlayerWeaponsManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/screens/ScreenUI.h"

namespace UI {

// Offers a weapon that the player does not own, for one level in five, and its purchase on the level after. Nothing
// shows it, but every level needs one: its hiding in the first frame is what brings the weapon panel up.
class WeaponTrialUI : public Core::ScreenUI {
public:
    using WeaponPtr = Managers::PlayerWeaponsManager::WeaponPtr;

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> tryWeaponButton;
    Engine::Ref<Engine::Button> buyWeaponButton;
    Engine::Ref<Engine::Label> weaponNameTMP;
    Engine::Ref<Engine::Image> icon;
    WeaponPtr randomWeapon;  // none when every weapon is owned

    bool TrialAvailable() const { return _levelCount % kTrialInterval == 0; }
    bool BuyTrialAvailable() const;

    void TryWeapon();
    void OpenStore();
    void ClosePopup();
    void CheckIfAvailable() { ClosePopup(); }

private:
    static constexpr int kTrialInterval = 5;  // levels

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Init();
    void GetRandomWeapon();
    void GetTrialWeapon();
    void SetWeapon();
    void EquipRandomWeapon();
    void ResetWeapon();

    WeaponPtr _origMG;
    WeaponPtr _origMissile;
    Engine::Ref<Managers::PlayerWeaponsManager> _weaponManager;
    bool _initialized = false;
    bool _trying = false;
    int _levelCount = 0;
};

}  // namespace UI
