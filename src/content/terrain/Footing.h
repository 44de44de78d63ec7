#pragma once

#include <vector>

#include "content/terrain/Landform.h"

namespace Content {

// Adds what bodies, shots and walkers meet: the "Ground" colliders, the water's trigger and the navigation surface.
void AddFooting(Engine::Object& parent, const Landform& land);

// Adds a timber bridge that can be walked on and cannot be destroyed.
void AddBridge(Engine::Object& parent, const Landform::Crossing& crossing);

}  // namespace Content
