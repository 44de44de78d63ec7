#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace Content {

// The whole of a scene that stands in for a level that could not be built from `file`.
void BuildLevelNotLoaded(Engine::Object& sceneRoot, const std::string& file);

// For "Core": what is shown when the level settings leave nothing to play.
void AddStartUpProblem(Engine::Object& sceneRoot);

}  // namespace Content
