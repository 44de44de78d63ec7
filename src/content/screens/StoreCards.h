#pragma once

#include "content/screens/Widgets.h"
#include "core/Enums.h"
#include "engine/scene/Template.h"
#include "ui/store/StoreUITroop.h"

// The cards of the store's tabs.
namespace Content::StoreCards {

Engine::Template WeaponCard(Enums::PlayerWeaponType type);
Engine::Template TroopCard(bool big, const UI::Store::TroopRatings& fullRatings);
Engine::Template CrosshairCard();

// Three bars, one below the other, each with the picture of what it measures. `nameWidth` is the room for a word.
UI::Store::StatBarSet AddWeaponBars(Engine::Object& parent, const Widgets::Place& place, Enums::PlayerWeaponType type,
                                    float nameWidth);

}  // namespace Content::StoreCards
