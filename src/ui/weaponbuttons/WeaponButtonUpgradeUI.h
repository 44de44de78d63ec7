#pragma once

#include <string>

#include "core/utilities/TweenSetup.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ads/IRewardedAdTrigger.h"

namespace Player::Weapons {
class SoldierSupport;
class Weapon;
}  // namespace Player::Weapons

namespace UI::WeaponUI {

class WeaponHeaderUI;

enum class ButtonType { Weapon, Soldier };

// Before a level, sells the next level of the weapon slot or the troop support that is among its parents. When the gold
// is short it offers several levels for a video instead.
class WeaponButtonUpgradeUI : public Engine::Component, public Ads::IRewardedAdTrigger {
public:
    ButtonType type = ButtonType::Weapon;
    std::string buttonSFX;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<WeaponHeaderUI> header;
    Engine::Ref<Engine::Label> levelText;

    Engine::Ref<Engine::Object> buyButton;
    Engine::Ref<Engine::Button> buyUpgradeButton;  // its clickable part
    Engine::Ref<Engine::Label> amountText;

    int boostLevel = 5;  // levels for one video
    int rvCountLimitPerLevel = 1;
    Engine::Ref<Engine::Button> boostLevelBtn;
    Engine::Ref<Engine::Label> boostLevelText;

    // Two texts that rise and fade.
    Engine::Ref<Engine::Label> upgradeDetailText;
    Engine::Ref<Engine::Label> notEnoughFundsText;
    float upgradeDetailMoveUpValue = 50;  // canvas units
    Utilities::Tween::TweenSetup upgradeDetailAnimation;

    bool IsWeapon() const { return type == ButtonType::Weapon; }
    bool ReachedMaxLevel() const { return _level >= _maxLevel; }  // also before the first Init

    // Takes the level from the weapon or the troop support.
    void Init();
    void Init(const Engine::Sprite& icon);

    void OnUpgradeClicked() { Upgrade(); }
    void PlaySoundEffects() const;

    void AdStarted() override;
    void AdCompleted() override;
    void AdFailed() override;

private:
    // A label that is invisible at rest.
    struct RisingText {
        Engine::Ref<Engine::Label> label;
        Engine::Vec3 restPosition;
        Engine::Color color;

        void Take(Engine::Label& text);
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void Upgrade();
    void OnBoostLevel();
    void OnGoldChanged() { SetButton(); }
    void AdTriggered();
    int Price() const;

    void UpdateTexts();
    void SetButton();
    void ToggleRVButton();
    void DisableAllButtons() { ShowButtons(false, false); }
    void DisableBoostLevel() { ShowButtons(!ReachedMaxLevel(), false); }
    void EnableBoostLevel() { ShowButtons(false, !ReachedMaxLevel()); }
    void ShowButtons(bool buy, bool boost);

    void ShowUpgradeDetailsText(int levels);
    void ShowNotEnoughFundsText() { Rise(_notEnoughFunds); }
    void Rise(const RisingText& text) const;
    std::string Details(int levels) const;

    Engine::Ref<Player::Weapons::Weapon> _weapon;
    Engine::Ref<Player::Weapons::SoldierSupport> _soldier;
    int _level = 0;
    int _maxLevel = 0;
    int _rvCount = 0;  // videos that have paid in this level
    RisingText _upgradeDetail;
    RisingText _notEnoughFunds;
};

}  // namespace UI::WeaponUI
