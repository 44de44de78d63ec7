/*
 * Passes taps, drags and shots from the controls to the listeners and keeps nothing itself, so a
 * handler that needs the start of a drag must remember it.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Math.h"

namespace Player::Weapons {
class Weapon;
}

namespace Events {

// What the on-screen controls are asked to do.
struct InputEvents {
    InputEvents() = delete;

    static inline Engine::Event<Engine::Vec3> onTap;
    static inline Engine::Event<Engine::Vec3> onDrag;
    static inline Engine::Event<> onRelease;
    static inline Engine::Event<> onStopShoot;
    // The weapon comes by reference, so a handler works on the weapon itself.
    static inline Engine::Event<Player::Weapons::Weapon&> onStartShoot;  // once for each shot

    static void Tap(Engine::Vec3 position) { onTap.Raise(position); }
    static void Drag(Engine::Vec3 position) { onDrag.Raise(position); }
    static void Release() { onRelease.Raise(); }
    static void StopShoot() { onStopShoot.Raise(); }
    static void StartShoot(Player::Weapons::Weapon& weapon) { onStartShoot.Raise(weapon); }
};

}  // namespace Events
