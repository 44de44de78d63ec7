/*
 * Advances a share of the spline each late update and hands it to the positioner, until
 * StopMovement ends both.
 */
#include "player/rig/CameraPathPositioner.h"

#include "engine/spline/SplinePositioner.h"

namespace Player::Chopper {

using namespace Engine;

void CameraPathPositioner::OnCreate() { _positioner = Owner().Get<SplinePositioner>(); }

void CameraPathPositioner::OnLateUpdate() {
    if (stopMovement || !_positioner) return;
    position += Time::Delta() * cameraSpeed;
    // Overshoot is dropped: 1.02 restarts at 0, not 0.02.
    if (position >= 1) position = 0;
    _positioner->SetPercent(position);
}

void CameraPathPositioner::StopMovement() {
    stopMovement = true;
    if (_positioner) _positioner->SetEnabled(false);
}

}  // namespace Player::Chopper
