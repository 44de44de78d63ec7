/*
 * Runs two independent parts of the intro: a camera that loops along a spline until told to stop,
 * and a helicopter that orbits its object until shortly after the level starts.
 */
#include "player/rig/Chopper.h"

#include "core/events/LevelEvents.h"
#include "engine/spline/SplinePositioner.h"
#include "player/rig/PlayerHover.h"

namespace Player::Chopper {

using namespace Engine;

namespace {

constexpr Duration kChopperHideDelay = Seconds(2.5f);

}  // namespace

void CameraPathPositioner::OnCreate() { _positioner = Owner().Get<SplinePositioner>(); }

void CameraPathPositioner::OnLateUpdate() {
    if (stopMovement || !_positioner) return;
    position += Time::Delta() * cameraSpeed;
    // The loop restarts exactly at the beginning, whatever the overshoot.
    if (position >= 1) position = 0;
    _positioner->SetPercent(position);
}

void CameraPathPositioner::StopMovement() {
    stopMovement = true;
    if (_positioner) _positioner->SetEnabled(false);
}

void ChopperHover::OnEnable() {
    Listen(Events::LevelEvents::onLevelStarted, [this] { After(kChopperHideDelay, &ChopperHover::DisableChopper); });
}

void ChopperHover::OnStart() {
    // Without settings the direction stays 0 and OnUpdate returns early, so nothing circles.
    if (settings) direction = Components::ChooseOrbitDirection(*settings);
}

void ChopperHover::OnUpdate() {
    if (!holder || !settings) return;
    // Scaling by the frame time keeps the orbit's speed independent of the frame rate.
    holder->RotateAround(Owner().Position(), kUp, settings->orbitSpeed * direction * Time::Delta());
}

void ChopperHover::DisableChopper() {
    if (chopper) chopper->SetActive(false);
}

}  // namespace Player::Chopper
