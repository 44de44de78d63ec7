/*
 * Battle and UI events drive the engine's time scale through SetTimeScale. A pause sets it to 0
 * and an unpause to 1; a qualifying explosion or hit drops it to the slow-motion scale, holds it
 * there and then tweens it back to 1. A scene load ends a pause that is still standing.
 */
#include "core/managers/TimeController.h"

#include "core/events/BattleEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/events/UIEvents.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"

namespace Managers {

using namespace Engine;
using Events::BattleEvents;
using Events::UIEvents;

namespace {

constexpr float kRampBackSeconds = 0.25f;  // game time

}  // namespace

void TimeController::OnEnable() {
    Listen(BattleEvents::onSlowTimeScaleVehicle, &TimeController::SlowTimeScaleVehicle);
    Listen(BattleEvents::onSlowTimeScaleSoldier, &TimeController::SlowTimeScaleSoldier);
    Listen(UIEvents::onPause, &TimeController::PauseTimeScale);
    Listen(UIEvents::onUnpause, &TimeController::ResumeTimeScale);
    Listen(Events::ProgressionEvents::onSceneLoaded, &TimeController::OnSceneLoaded);
}

void TimeController::OnStart() {
    if (!devSettings) {
        Log::Info("Developer Settings not assigned");
        return;
    }
    // The scale and duration are copied once, so later changes to them in the asset have no effect
    // here, while the trigger switches and the soldier count are read at each event.
    slowMotionTimeScale = devSettings->slowMotionTimeScale;
    slowMotionTimeDuration = devSettings->slowMotionDuration;
    timeScale = Time::Scale();
}

void TimeController::PauseTimeScale() {
    _paused = true;
    SetTimeScale(0);
}

void TimeController::ResumeTimeScale() {
    _paused = false;
    SetTimeScale(1);
}

// The menu that could have ended the pause has gone with its level.
void TimeController::OnSceneLoaded() {
    // _paused records only pauses made here, so a time scale set by other code is left alone.
    if (_paused) ResumeTimeScale();
}

void TimeController::SlowTimeScaleVehicle() {
    if (devSettings && devSettings->onVehicleExplosion) SlowTimeScale();
}

void TimeController::SlowTimeScaleSoldier(int count) {
    // With a soldierCount of 5, a hit on 4 soldiers does nothing and a hit on 5 slows time.
    if (devSettings && devSettings->onSoldierHit && count >= devSettings->soldierCount) SlowTimeScale();
}

void TimeController::SlowTimeScale() {
    // Some explosions go off on the real clock. They must not set the battle going behind the pause menu or an ad.
    if (Time::Scale() == 0) return;

    UIEvents::EnableSpecialAim(true);
    SetTimeScale(slowMotionTimeScale);
    // The delay runs in game time: with the defaults, 1 s at scale 0.5 holds the slowdown for 2 s
    // of real time before the ramp begins.
    Tweens::Value(
        *this, &Time::Scale, [this](float scale) { SetTimeScale(scale); }, 1, kRampBackSeconds)
        .Delay(slowMotionTimeDuration)
        .OnComplete([] { UIEvents::EnableSpecialAim(false); });
}

void TimeController::SetTimeScale(float scale) {
    timeScale = scale;
    Time::SetScale(scale);
}

}  // namespace Managers
