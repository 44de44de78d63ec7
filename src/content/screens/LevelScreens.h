#pragma once

#include "engine/scene/Object.h"

namespace Content {

// Adds a level's event system and its whole canvas, and the squad's call for help above the place where it stands.
void BuildLevelScreens(Engine::Object& sceneRoot, Engine::Vec3 squad = Engine::kZero);

}  // namespace Content
