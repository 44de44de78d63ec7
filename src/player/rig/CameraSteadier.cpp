/*
 * Absorbs the rig's jump on a lock change into a world-space lag, then shrinks that lag towards
 * zero each late update.
 */
#include "player/rig/CameraSteadier.h"

#include "core/events/UIEvents.h"
#include "engine/camera/VirtualCamera.h"

namespace Player::Components {

using namespace Engine;

void CameraSteadier::OnEnable() {
    Listen(Events::UIEvents::onTapEnemy, [this] { _lockChanged = true; });
    Listen(Events::UIEvents::onTapIndicator, [this] { _lockChanged = true; });
}

void CameraSteadier::OnLateUpdate() {
    const Vec3 rigPosition = Owner().Position();
    // A rig jumping from x = 0 to 10 adds -10, so the picture holds still at first. A camera that
    // was not live last frame skips this.
    if (_lockChanged && _wasLive) _lag += _lastRigPosition - rigPosition;
    _lag = Lerp(_lag, kZero, catchUpRate * Time::Delta());

    Object& camera = virtualCamera->Owner();
    camera.SetPosition(camera.Parent()->Position() + _lag);

    _lastRigPosition = rigPosition;
    _lockChanged = false;
    _wasLive = virtualCamera == VirtualCamera::Live();
}

}  // namespace Player::Components
