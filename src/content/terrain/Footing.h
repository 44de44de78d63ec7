#pragma once

#include "content/terrain/Landform.h"

namespace Content {

// Adds what bodies, shots and walkers meet: the "Ground" colliders, the water's trigger and the navigation surface.
void AddFooting(Engine::Object& parent, const Landform& land);

}  // namespace Content
