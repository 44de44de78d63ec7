/*
 * Picks an orbit direction once at the start, turns the holder around this object every frame, and
 * deactivates the helicopter a fixed delay after the level starts.
 */
#include "player/rig/ChopperHover.h"

#include "core/events/LevelEvents.h"
#include "player/rig/PlayerHover.h"

namespace Player::Chopper {

using namespace Engine;

namespace {

constexpr Duration kChopperHideDelay = Seconds(2.5f);

}  // namespace

void ChopperHover::OnEnable() {
    Listen(Events::LevelEvents::onLevelStarted, [this] { After(kChopperHideDelay, &ChopperHover::DisableChopper); });
}

void ChopperHover::OnStart() { SetDirection(); }

void ChopperHover::SetDirection() {
    if (settings) direction = Components::ChooseOrbitDirection(*settings);
}

void ChopperHover::OnUpdate() {
    // Both references are optional; lacking either, the holder simply stays where it is.
    if (!holder || !settings) return;
    holder->RotateAround(Owner().Position(), kUp, settings->orbitSpeed * direction * Time::Delta());
}

void ChopperHover::DisableChopper() {
    if (chopper) chopper->SetActive(false);
}

}  // namespace Player::Chopper
