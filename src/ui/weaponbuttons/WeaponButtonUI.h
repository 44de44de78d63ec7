#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "ui/weaponbuttons/WeaponHeaderUI.h"

namespace Managers {
class PlayerWeaponsManager;
}

namespace Player::Weapons {
class Weapon;
}

namespace UI::WeaponUI {

// Greys its object's image while the fire button above it is locked.
class WeaponButtonDimmer : public Engine::Component {
public:
    Engine::Color dim{0.5f, 0.5f, 0.5f, 1};

    void SetDim(bool enableDim);

private:
    void OnCreate() override;

    Engine::Ref<Engine::Image> _image;
    Engine::Color _originalColor;
};

// Hands on the pointer events of its object's event trigger.
class WeaponButtonTriggerUI : public Engine::Component {
public:
    void AddEventTrigger(Engine::PointerEventType type, Engine::Callback action);
};

// The fire button of the weapon slot above it. A machine gun fires while it is held and heats up until it locks; a
// launcher fires once for each press and then locks. Meters and cadence run in game time.
class WeaponButtonUI : public Engine::Component {
public:
    std::string shootSound;  // taken from the weapon
    std::string cooldownSound;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Label> nameText;
    Engine::Ref<Engine::Image> fillImage;         // the heat or cooldown meter
    Engine::Ref<Engine::Object> bulletCounterUI;  // has a label among its children
    Engine::Ref<WeaponHeaderUI> cooldownHeader;   // answers a press while locked; optional
    Engine::Key keyCode = Engine::Key::None;

    bool isSpecialBullet = false;
    int bulletCount = 0;  // special rounds left

    bool IsLocked() const { return _isCoolingDown; }

    // For the slot.
    void UpdateBulletValues(int count);
    void UpdateIcon(const Engine::Sprite& icon, const std::string& weaponName);

    // Lets the key act as a finger. Nothing calls it: on a desktop the platform supplies fingers.
    void KeyboardInput();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnPointerDown();
    void OnPointerUp();
    void OnPointerExit() { OnPointerUp(); }

    bool Overheats() const;
    void StartShoot();
    void StopShoot();
    void Shoot();
    Engine::Routine ShootContinuously();
    void CheckBullets();
    void SetSoundEffects();

    Engine::Tween MoveMeter(float to, float seconds, float delay);
    void OnHeatFillUp();
    void OnHeatFillDown();
    void OnOverheat();
    void OnCooldownStarted();
    void OnCooldownCompleted();
    void ResetCooldown();
    void ShowCooldownHeader();
    void DimButton(bool dim);

    Engine::Ref<Player::Weapons::Weapon> _weapon;
    Engine::Ref<Managers::PlayerWeaponsManager> _weaponsManager;
    std::vector<Engine::Ref<WeaponButtonDimmer>> _dimmers;
    Engine::Ref<Engine::Label> _bulletCounterText;
    Engine::Vec3 _origScale = Engine::kOne;
    Engine::RoutineHandle _firing;
    Engine::Tween _meter;
    bool _isCoolingDown = false;  // locked, whether overheated or reloading
    bool _overheated = false;
};

}  // namespace UI::WeaponUI
