#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace Content {

// Adds a level's event system and its whole canvas, and the squad's call for help above the place where it stands, if
// it is on the field yet.
void BuildLevelScreens(Engine::Object& sceneRoot, std::optional<Engine::Vec3> squad = Engine::kZero);

}  // namespace Content
