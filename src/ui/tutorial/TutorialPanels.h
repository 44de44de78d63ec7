#pragma once

#include <vector>

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "ui/screens/ScreenUI.h"

namespace Soldiers {
class SoldierBase;
}

namespace UI {

// A lesson whose first tap starts the level.
class OpeningTutorial : public Core::ScreenUI {
public:
    virtual void Show() { ShowScreen(); }
    virtual void Hide();
    void OnTap();

private:
    bool _triggered = false;
};

// Explains the guns.
class TutorialUIWeapon : public OpeningTutorial {};

// The first level's lesson, with a hand that loops along a path to show how to aim.
class TutorialUIDefault : public OpeningTutorial {
public:
    Engine::Ref<Engine::Object> pointer;
    std::vector<Engine::Ref<Engine::Object>> targets;  // what the pointer travels through
    Utilities::Tween::TweenSetup pathAnimation;

    void Show() override;
    void Hide() override;
    void StartPathAnimation();
};

// Explains aiming alone.
class TutorialUICameraMovement : public TutorialUIDefault {};

// Shows a pinching hand, and can be tapped away once the first picture has had its turn.
class TutorialUIZoom : public Core::ScreenUI {
public:
    Engine::Ref<Engine::Image> handImage;
    Engine::Sprite pinchIn;
    Engine::Sprite pinchOut;
    float animationDelay = 1;  // seconds of game time
    float animationInterval = 0.8f;

    void Show();
    void Hide();
    void OnTap();

private:
    Engine::Routine AnimatePinch();
    static void OnShow();
    static void OnHide();

    bool _toPinchOut = true;
    bool _playAnimation = false;
    bool _canHide = false;
    bool _triggered = false;
};

// Freezes the game and points at a unit until any enemy is tapped.
class TutorialUITargetLock : public Core::ScreenUI {
public:
    Engine::Ref<Engine::Object> pointer;
    Engine::Ref<Engine::TweenAnimation> pivot;  // the pointer's pulse

    void Show(const Soldiers::SoldierBase& soldierBase);
    void Hide();

private:
    void HideOnTap() { Hide(); }

    Engine::Connection _enemyTaps;
    bool _isVisible = false;
};

// Holds the tutorial panels, and is active at the first level only. The game shows none but the default one.
class TutorialUI : public Core::ScreenUI {
public:
    Engine::Ref<TutorialUIDefault> defaultTutorial;
    Engine::Ref<TutorialUIWeapon> weaponTutorial;
    Engine::Ref<TutorialUICameraMovement> cameraMovementTutorial;
    Engine::Ref<TutorialUIZoom> zoomTutorial;
    Engine::Ref<TutorialUITargetLock> targetLockTutorial;

    static bool HasTutorial();

private:
    void OnEnable() override;

    void ShowDefaultTutorial();
};

}  // namespace UI
