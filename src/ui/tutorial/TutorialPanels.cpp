/*
 * Opening lessons turn their first tap into the level-started event, while the zoom and
 * target-lock panels report through events of their own. TutorialUI waits for the scene to load
 * and then shows the default lesson. Each panel guards against being dismissed twice or too early.
 */
#include "ui/tutorial/TutorialPanels.h"

#include <utility>

#include "battle/units/SoldierBase.h"
#include "core/events/LevelEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/events/UIEvents.h"
#include "engine/camera/Camera.h"
#include "ui/screens/LevelFacts.h"

namespace UI {

using namespace Engine;

void OpeningTutorial::Hide() {
    HideScreen();
    Events::LevelEvents::LevelStarted();
}

void OpeningTutorial::OnTap() {
    // The exchange marks the tap before Hide runs, so later taps do nothing. Hide is virtual,
    // which lets a derived lesson stop its animation first.
    if (!std::exchange(_triggered, true)) Hide();
}

void TutorialUIDefault::Show() {
    ShowScreen();
    StartPathAnimation();
}

void TutorialUIDefault::Hide() {
    if (pointer) Tweens::Kill(*pointer);
    OpeningTutorial::Hide();
}

void TutorialUIDefault::StartPathAnimation() {
    constexpr int kResolution = 10;
    if (!pointer || targets.size() < 2) return;
    Tweens::Kill(*pointer);
    pointer->SetPosition(targets.front()->Position());
    std::vector<Vec3> path;
    // The pointer already stands on the first target, so the path starts from the second: with A,
    // B and C it is placed at A and travels B, C.
    for (std::size_t i = 1; i < targets.size(); ++i) path.push_back(targets[i]->Position());
    Tweens::Path(*pointer, std::move(path), kResolution, pathAnimation).Loops(kForever);
}

void TutorialUIZoom::Show() {
    Run(AnimatePinch());
    FadeIn(OnShow, {});
}

void TutorialUIZoom::Hide() {
    if (!_canHide) return;
    _playAnimation = false;
    FadeOut(OnHide, {});
}

void TutorialUIZoom::OnTap() {
    if (_canHide && !std::exchange(_triggered, true)) Hide();
}

Routine TutorialUIZoom::AnimatePinch() {
    _playAnimation = true;
    co_await Seconds(animationDelay);
    while (_playAnimation) {
        handImage->sprite = _toPinchOut ? pinchOut : pinchIn;
        _toPinchOut = !_toPinchOut;
        co_await Seconds(animationInterval);
        // Set after the first picture's interval: with the default delay of 1 and interval of 0.8,
        // taps count from 1.8 seconds.
        _canHide = true;
    }
}

void TutorialUIZoom::OnShow() { Events::UIEvents::onZoomTutorialShow.Raise(); }

void TutorialUIZoom::OnHide() { Events::UIEvents::onZoomTutorialHide.Raise(); }

void TutorialUITargetLock::Show(const Soldiers::SoldierBase& soldierBase) {
    Time::SetScale(0);
    ShowScreen();
    _enemyTaps = Events::UIEvents::onTapEnemy.Connect([this] { HideOnTap(); });
    _isVisible = true;
    if (const Camera* camera = Camera::Main()) {
        pointer->SetPosition({Vec2(camera->WorldToScreenPoint(soldierBase.Owner().Position())), 0});
    }
    pivot->Play();
}

void TutorialUITargetLock::Hide() {
    // Without this, a Hide with no Show before it would reset the time scale and report the lesson
    // complete.
    if (!_isVisible) return;
    Time::SetScale(1);
    HideScreen();
    _enemyTaps.Disconnect();
    pivot->Kill();
    Events::TutorialEvents::OnCompleteTargetLock.Raise();
    _isVisible = false;
}

bool TutorialUI::HasTutorial() { return IsTutorialLevel(); }

void TutorialUI::OnEnable() {
    if (HasTutorial()) {
        Listen(Events::ProgressionEvents::onSceneLoaded, &TutorialUI::ShowDefaultTutorial);
    } else {
        // Elsewhere the panel switches itself off and never subscribes.
        Owner().SetActive(false);
    }
}

void TutorialUI::ShowDefaultTutorial() {
    if (!HasTutorial()) return;
    defaultTutorial->Show();
    ShowScreen();
}

}  // namespace UI
