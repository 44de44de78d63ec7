#pragma once

#include "engine/scene/Object.h"

namespace Content {

// Adds to a level the three panels that only a debug build shows. The level jump, which stays in battle, also has a
// button for each power-up.
void AddDebugPanels(Engine::Object& sceneRoot);

}  // namespace Content
