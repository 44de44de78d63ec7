#pragma once

#include "engine/scene/Object.h"

namespace Content {

// Adds to a level the three panels that only a debug build shows. The battle's also grants the power-ups.
void AddDebugPanels(Engine::Object& sceneRoot);

}  // namespace Content
