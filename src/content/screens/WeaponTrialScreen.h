#pragma once

#include "engine/scene/Object.h"

namespace Content {

// The popup that every level holds and none shows. The parent covers the screen.
void AddWeaponTrial(Engine::Object& parent);

}  // namespace Content
