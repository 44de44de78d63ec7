#pragma once

#include "content/terrain/TerrainPlan.h"

namespace Engine {
class Object;
}

namespace Content {

// Adds a level's "Directional Light", its SkyboxManager and its snowfall, and sets the lighting that they start from.
void AddSky(Engine::Object& scene, Theme theme, bool night);

}  // namespace Content
