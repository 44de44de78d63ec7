/*
 * Tells the other parts of the game what has changed about the player's weapons, from rebuilt
 * lists to an upgrade or a choice in the store. Each function raises one event with the arguments
 * it was given and stores nothing.
 */
#pragma once

#include "core/Enums.h"
#include "engine/base/Event.h"

namespace Player::Weapons {
class Weapon;
}

namespace UI::Store {
class StoreUIWeapons;
}

namespace Events {

// Changes to the player's loadout.
struct WeaponEvents {
    WeaponEvents() = delete;

    static inline Engine::Event<> onInitialized;  // the weapon lists have been built afresh
    static inline Engine::Event<Player::Weapons::Weapon&> onInitializeBulletSpawner;
    static inline Engine::Event<Enums::PlayerWeaponType> onWeaponChanged;
    static inline Engine::Event<Enums::PlayerWeaponType, int> onWeaponUpgraded;  // with the new level
    // Separate from UIEvents::onStoreOpen, which carries a tab; raising one does not raise the
    // other.
    static inline Engine::Event<> onStoreOpened;
    // Carries the card as well as the type, so a listener can reach the card without searching for
    // it.
    static inline Engine::Event<UI::Store::StoreUIWeapons&, Enums::PlayerWeaponType> onStoreSelectCurrentWeapon;

    static void Initialized() { onInitialized.Raise(); }
    static void InitializeBulletSpawner(Player::Weapons::Weapon& weapon) { onInitializeBulletSpawner.Raise(weapon); }
    static void WeaponChanged(Enums::PlayerWeaponType type) { onWeaponChanged.Raise(type); }
    static void WeaponUpgrade(Enums::PlayerWeaponType type, int level) { onWeaponUpgraded.Raise(type, level); }
    static void StoreOpen() { onStoreOpened.Raise(); }
    static void StoreSelectCurrentWeapon(UI::Store::StoreUIWeapons& card, Enums::PlayerWeaponType type) {
        onStoreSelectCurrentWeapon.Raise(card, type);
    }
};

}  // namespace Events
