#pragma once

#include "core/Enums.h"

namespace Playtest {

class Driver;

// Spending gold on the start screen, by touches.

// Buys the cheapest of the three upgrades, if it costs no more than the gold at hand and `priceLimit`.
bool BuyCheapestUpgrade(Driver& driver, int priceLimit);

// Opens the store, scrolls to the weapon with that place in its list, buys it and closes the store.
bool BuyWeapon(Driver& driver, Enums::PlayerWeaponType type, int index);

// Saves up for better weapons, and meanwhile buys the upgrades that are cheap beside them.
void SpendWisely(Driver& driver);

}  // namespace Playtest
