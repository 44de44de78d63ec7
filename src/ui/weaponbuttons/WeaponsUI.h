#pragma once

#include "ui/screens/ScreenUI.h"
#include "ui/weaponbuttons/WeaponHeaderUI.h"

namespace UI::WeaponUI {

// The panel of the weapon slots. Before a level it is the weapon-trial popup, by hiding, that brings it up.
class WeaponsUI : public Core::ScreenUI {
public:
    Engine::Ref<Engine::CanvasGroup> background;  // behind the upgrade buttons

    void SwitchToSpecialWeapons();

private:
    void OnEnable() override;
    void OnStart() override;

    void OnLevelStarted();
};

// Shows one group before the level and another once it is under way. Either may be left out.
class WeaponButtonUIHandler : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> gameplayGroup;
    Engine::Ref<Engine::CanvasGroup> upgradeGroup;

    void ShowUpgradeGroup();
    void HideUpgradeGroup() { SetGroup(upgradeGroup, false); }

private:
    void OnEnable() override;
    void OnStart() override;

    void ShowGameplayGroup();
    static void SetGroup(const Engine::Ref<Engine::CanvasGroup>& group, bool active);
};

// At the tutorial level, shows a hint until the first shot.
class WeaponTutorial : public Engine::Component {
public:
    Engine::Ref<WeaponHeaderUI> tutorialHeader;

private:
    void OnEnable() override;
    void OnStart() override;

    void HideTutorialHeader();

    bool _isVisible = false;
};

}  // namespace UI::WeaponUI
