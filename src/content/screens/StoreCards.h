#pragma once

#include "content/screens/Widgets.h"
#include "core/Enums.h"
#include "engine/scene/Template.h"
#include "ui/store/StoreUIWeapons.h"

// The cards of the store's tabs.
namespace Content::StoreCards {

Engine::Template WeaponCard(Enums::PlayerWeaponType type);
Engine::Template TroopCard(bool big);
Engine::Template CrosshairCard();

// Three bars, one below the other, each with the picture of what it measures. With `named`, a word says so too.
UI::Store::WeaponStatBars AddStatBars(Engine::Object& parent, const Widgets::Place& place, Enums::PlayerWeaponType type,
                                      bool named);

}  // namespace Content::StoreCards
