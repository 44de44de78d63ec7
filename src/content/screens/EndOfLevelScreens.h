#pragma once

#include "engine/scene/Object.h"

namespace Content {

// The fail screen, the reward, the troop unlock and the special-mission offer, with the gold counter on top of them and
// of whatever was added before. The parent covers the screen.
void AddEndOfLevelScreens(Engine::Object& parent);

}  // namespace Content
