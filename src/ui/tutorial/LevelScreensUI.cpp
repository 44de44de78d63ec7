/*
 * Shows or hides the start screen when the level loads, and turns the first tap after the arming
 * delay into the level-started event.
 */
#include "ui/tutorial/LevelScreensUI.h"

#include "core/events/LevelEvents.h"
#include "core/events/ProgressionEvents.h"
#include "ui/screens/LevelFacts.h"

namespace UI {

using namespace Engine;

void LevelScreensUI::OnStartButtonClicked() {
    if (!_canStart || _startButtonClicked) return;
    _startButtonClicked = true;
    levelStart->HideScreen();
    // The level may already have been started elsewhere; the screen still goes, but the event
    // isn't raised twice.
    if (_levelStarted) return;
    _levelStarted = true;
    Events::LevelEvents::LevelStarted();
}

void LevelScreensUI::OnEnable() {
    Listen(Events::ProgressionEvents::onSceneLoaded, &LevelScreensUI::DelayedStartTrigger);
    Listen(Events::ProgressionEvents::onSceneLoaded, &LevelScreensUI::ResetState);
    Listen(Events::LevelEvents::onLevelStarted, &LevelScreensUI::OnLevelStarted);
}

void LevelScreensUI::OnStart() {
    ResetState();
    DelayedStartTrigger();
}

void LevelScreensUI::ResetState() {
    _startButtonClicked = false;
    if (IsTutorialLevel()) {
        levelStart->HideScreen();
    } else {
        levelStart->ShowScreen();
    }
}

void LevelScreensUI::DelayedStartTrigger() {
    // Both OnStart and the scene-loaded event lead here, and only the first sets the timer.
    if (_initialized) return;
    _initialized = true;
    After(Seconds(kArmingSeconds), [this] { _canStart = true; });
}

}  // namespace UI
