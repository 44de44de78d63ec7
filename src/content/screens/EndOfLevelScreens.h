#pragma once

#include "content/screens/LevelScreens.h"

namespace Content {

// The reward, the troop unlock, the special-mission offer, the fail screen and the weapon trial, with the gold counter
// on top of them and of whatever was added before.
void AddEndOfLevelScreens(const LevelCanvas& canvas);

// The last of them alone, which no level ever shows. The parent covers the screen.
void AddWeaponTrial(Engine::Object& parent);

}  // namespace Content
