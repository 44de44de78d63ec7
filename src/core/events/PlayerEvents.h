#pragma once

#include "engine/base/Event.h"

namespace Events {

// The player's troops and special ammunition.
struct PlayerEvents {
    PlayerEvents() = delete;

    static inline Engine::Event<int, bool> onTroopInitialized;  // next troop's index, all unlocked
    static inline Engine::Event<> onSwitchToSpecialWeapon;

    static void OnTroopInitialized(int nextTroopIndex, bool allUnlocked) {
        onTroopInitialized.Raise(nextTroopIndex, allUnlocked);
    }
    static void SwitchToSpecialWeapon() { onSwitchToSpecialWeapon.Raise(); }
};

}  // namespace Events
