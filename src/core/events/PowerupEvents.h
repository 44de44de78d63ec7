/*
 * Passes on requests for power-ups; none of the events carries an argument, so a listener must get
 * amounts, places and targets from elsewhere.
 */
#pragma once

#include "engine/base/Event.h"

namespace Events {

// One request for each kind of power-up.
struct PowerupEvents {
    PowerupEvents() = delete;

    static inline Engine::Event<> onSpawnLandMines;
    static inline Engine::Event<> onSpawnMissiles;
    static inline Engine::Event<> onSwitchToSpecialAmmo;
    static inline Engine::Event<> onDualWeapon;

    static void SpawnLandMines() { onSpawnLandMines.Raise(); }
    static void SpawnMissiles() { onSpawnMissiles.Raise(); }
    static void SwitchToSpecialAmmo() { onSwitchToSpecialAmmo.Raise(); }
    static void DualWeapon() { onDualWeapon.Raise(); }
};

}  // namespace Events
