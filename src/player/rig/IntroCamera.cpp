/*
 * Waits a moment after the level starts, stops the camera's idle motion, optionally flies it
 * towards the airplane, and then lowers its priority so another camera can take over.
 */
#include "player/rig/IntroCamera.h"

#include "core/events/LevelEvents.h"
#include "core/utilities/Spinner.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "player/rig/CameraPathPositioner.h"

namespace Player::Components {

using namespace Engine;

namespace {

constexpr Duration kHandOverDelay = RealSeconds(1);
constexpr int kRetiredPriority = 5;

}  // namespace

void IntroCamera::OnEnable() {
    Listen(Events::LevelEvents::onLevelStarted, [this] { After(kHandOverDelay, &IntroCamera::OnLevelStart); });
}

void IntroCamera::OnLevelStart() {
    // Spinning or path movement left running would compete with the flight below.
    if (auto* spinner = Owner().GetInParent<Utilities::Helpers::Spinner>()) spinner->StopSpin();
    if (auto* path = Owner().Get<Chopper::CameraPathPositioner>()) path->StopMovement();

    if (!moveTowardsAirplane || !airplane) {
        SetCameraPriority();
        return;
    }
    // At a share of 0.8, an airplane 100 metres away is approached to 20 metres.
    const Vec3 destination = Lerp(Owner().Position(), airplane->Position(), distanceFromPlane);
    // The priority drops only on completion, so the flight itself stays visible.
    Tweens::Move(Owner(), destination, {duration, ease}).OnComplete(*this, &IntroCamera::SetCameraPriority);
}

void IntroCamera::SetCameraPriority() {
    if (auto* camera = Owner().Get<VirtualCamera>()) camera->priority = kRetiredPriority;
}

}  // namespace Player::Components
