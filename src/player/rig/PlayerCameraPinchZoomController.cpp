/*
 * Reads the scale of the pinched object on each update while zooming is on, maps it to a field of
 * view and raises a UI event when that value changes. Level and wave events switch the reading on
 * and off. A step chosen through onZoom is written to the same object, so pinch and step share one
 * state.
 */
#include "player/rig/PlayerCameraPinchZoomController.h"

#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/UIEvents.h"

namespace Player {

using namespace Engine;

void PlayerCameraPinchZoomController::OnEnable() {
    // With no settings nothing is subscribed, so _canZoomPinch stays false and the code below
    // never reads a null asset.
    if (!settings) return;
    using Self = PlayerCameraPinchZoomController;

    Listen(Events::UIEvents::onZoom, &Self::OnZoom);
    Listen(Events::LevelEvents::onLevelStarted, &Self::Activate);
    Listen(Events::LevelEvents::onLevelFailed, &Self::Deactivate);
    Listen(Events::LevelEvents::onLevelCompleted, &Self::Deactivate);
    Listen(Events::BattleEvents::onEndWave, &Self::Deactivate);
    Listen(Events::BattleEvents::onStartWave, &Self::Activate);
    Listen(Events::BattleEvents::onNexWave, &Self::Activate);
    Listen(Events::BattleEvents::onReviveBlueSoldiers, &Self::Activate);
}

void PlayerCameraPinchZoomController::OnUpdate() {
    if (!_canZoomPinch || !pinchScale) return;
    const float scale = std::clamp(pinchScale->LocalScale().x, 1.0f, 2.0f);
    SetPinchScale(scale);

    const float zoomRange = settings->zoomX1 - settings->zoomX2;
    // With steps of 60 and 40 degrees, a scale of 1.25 gives 60 - 20 * 0.25 = 55. That is above
    // the midpoint of 50, so step 1 is the nearest.
    const float zoom = settings->zoomX1 - zoomRange * (scale - 1);
    if (zoom == prevZoom) return;
    Events::UIEvents::ZoomPinch(zoom);

    const int nearestStep = zoom >= settings->zoomX2 + zoomRange / 2 ? 1 : 2;
    if (std::exchange(multiplier, nearestStep) != nearestStep) Events::UIEvents::ZoomSelectionOverride(nearestStep);
    prevZoom = zoom;
}

void PlayerCameraPinchZoomController::Activate() {
    _canZoomPinch = true;
    SetPinchScale(settings->defaultZoom == Settings::PlayerControllerSettings::Zoom::x1 ? 1 : 2);
}

void PlayerCameraPinchZoomController::OnZoom(int step) {
    multiplier = step;
    if (step == 1 || step == 2) SetPinchScale(static_cast<float>(step));
}

void PlayerCameraPinchZoomController::SetPinchScale(float scale) const {
    if (pinchScale) pinchScale->SetLocalScale(kOne * scale);
}

}  // namespace Player
