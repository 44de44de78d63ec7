#pragma once

#include <memory>
#include <string>

#include "core/Enums.h"
#include "player/weapons/PlayerWeapon.h"
#include "ui/store/StoreUIStatBar.h"

namespace UI::Store {

// The card of one machine gun or launcher. Buying it also equips it.
class StoreUIWeapons : public Engine::Component {
public:
    Engine::Ref<Engine::Label> nameText;
    Engine::Ref<Engine::Image> iconImage;
    StatBarSet statBars;                // damage; then fire rate and overheat time, or radius and cool-down
    Engine::Ref<Engine::Object> equip;  // one of these three shows
    Engine::Ref<Engine::Object> equipped;
    Engine::Ref<Engine::Object> buy;
    Engine::Ref<Engine::Label> currentLevelText;
    Engine::Ref<Engine::Label> buyValueText;

    const std::string& NameText() const { return nameText->text; }
    const Engine::Sprite& IconSprite() const { return iconImage->sprite; }
    const std::string& CurrentLevelText() const { return currentLevelText->text; }
    int ID() const { return _id; }

    void Setup(std::shared_ptr<Player::Weapons::PlayerWeapon> weapon, int index, Enums::PlayerWeaponType weaponType);
    void OnClickBuy();
    void OnClickEquip() { OnEquip(); }

    static std::string GetCurrentLevelString(int current, int max);

private:
    void OnEnable() override;

    void OnEquip();
    void OnWeaponChanged(Enums::PlayerWeaponType type);
    void OnUpgradeWeapon(Enums::PlayerWeaponType type, int level);
    void SetButton(Enums::PlayerWeaponState state);
    void ShowLevel();
    void InitStatBars();

    std::shared_ptr<Player::Weapons::PlayerWeapon> _weapon;
    Enums::PlayerWeaponType _weaponType = Enums::PlayerWeaponType::Unset;
    int _id = 0;
};

// The panel above a weapon tab's cards, which mirrors the card of the equipped weapon.
class StoreUICurrentWeapon : public Engine::Component {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> name;
    Engine::Ref<Engine::Label> level;
    StatBarSet statBars;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnSelectWeapon(const StoreUIWeapons& card, Enums::PlayerWeaponType type);

    Enums::PlayerWeaponType _type = Enums::PlayerWeaponType::Missile;
};

}  // namespace UI::Store
