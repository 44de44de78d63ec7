/*
 * Switches the weapon panel and its groups as the battle moves on. All of it is driven by events:
 * each component subscribes in OnEnable, sets its first state in OnStart and then waits. The start
 * of the level is the shared turning point, at which the panel appears, its background fades and
 * the upgrade group gives way to the gameplay group.
 */
#include "ui/weaponbuttons/WeaponsUI.h"

#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/UIEvents.h"
#include "core/managers/CurrencyManager.h"
#include "ui/screens/Fades.h"
#include "ui/screens/LevelFacts.h"

namespace UI::WeaponUI {

using namespace Engine;
using namespace Events;

void WeaponsUI::SwitchToSpecialWeapons() { PlayerEvents::SwitchToSpecialWeapon(); }

void WeaponsUI::OnEnable() {
    Listen(LevelEvents::onLevelStarted, &WeaponsUI::OnLevelStarted);
    for (Event<>* event : {&LevelEvents::onLevelCompleted, &LevelEvents::onLevelFailed, &UIEvents::onPause,
                           &UIEvents::onShowWeaponTrial}) {
        Listen(*event, &ScreenUI::HideScreen);
    }
    for (Event<>* event : {&UIEvents::onUnpause, &BattleEvents::onReviveBlueSoldiers, &UIEvents::onHideWeaponTrial}) {
        Listen(*event, &ScreenUI::ShowScreen);
    }
}

void WeaponsUI::OnStart() {
    if (IsTutorialLevel()) {
        // The tutorial has no upgrade phase, so the panel and its background stay out of sight
        // until OnLevelStarted.
        HideScreen();
        background->alpha = 0;
    }
    Managers::CurrencyManager::Instance()->LoadGold();
    ScreenUI::OnStart();
}

void WeaponsUI::OnLevelStarted() {
    constexpr float kFadeSeconds = 0.2f;
    ShowScreen();
    FadeGroup(*background, 0, kFadeSeconds);
}

void WeaponButtonUIHandler::ShowUpgradeGroup() {
    SetGroup(upgradeGroup, true);
    SetGroup(gameplayGroup, false);
}

void WeaponButtonUIHandler::OnEnable() {
    Listen(LevelEvents::onLevelStarted, &WeaponButtonUIHandler::ShowGameplayGroup);
}

void WeaponButtonUIHandler::OnStart() {
    SetGroup(upgradeGroup, !IsTutorialLevel());
    SetGroup(gameplayGroup, false);
}

void WeaponButtonUIHandler::ShowGameplayGroup() {
    HideUpgradeGroup();
    // The upgrade group goes at once, but the gameplay group waits for the intro to finish.
    After(IntroDuration(), [this] { SetGroup(gameplayGroup, true); });
}

void WeaponButtonUIHandler::SetGroup(const Ref<CanvasGroup>& group, bool active) {
    constexpr float kFadeSeconds = 0.1f;
    SwitchGroup(group.Get(), active, kFadeSeconds);
}

void WeaponTutorial::OnEnable() { Listen(BattleEvents::onPlayerShoot, &WeaponTutorial::HideTutorialHeader); }

void WeaponTutorial::OnStart() {
    _isVisible = IsTutorialLevel();
    if (_isVisible) {
        tutorialHeader->Show();
    } else {
        // Outside the tutorial the header's whole object is switched off, and _isVisible stays
        // false so that shots leave it alone.
        tutorialHeader->Owner().SetActive(false);
    }
}

void WeaponTutorial::HideTutorialHeader() {
    if (_isVisible) tutorialHeader->Hide(0);
}

}  // namespace UI::WeaponUI
