#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace Content {

// The whole of a scene that stands in for a level that could not be built. `source` is the file to blame, and may say
// what is wrong with it.
void BuildLevelNotLoaded(Engine::Object& sceneRoot, const std::string& source);

// For "Core": what is shown when the level settings leave nothing to play.
void AddStartUpProblem(Engine::Object& sceneRoot);

}  // namespace Content
