#pragma once

#include "engine/scene/Object.h"

namespace Content {

// The bar towards the next troop, and the confetti for a full one. Each parent covers the screen.

void AddTroopUnlockScreen(Engine::Object& parent);
void AddConfetti(Engine::Object& parent);

}  // namespace Content
