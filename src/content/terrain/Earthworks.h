#pragma once

#include "content/terrain/Landform.h"
#include "engine/math/Color.h"

// What is built on the roads, to their measure.
namespace Content {

// A timber bridge that can be walked on and cannot be destroyed.
void AddBridge(Engine::Object& parent, const Landform::Crossing& crossing);

// A turfed bunker with a dark mouth, which hides the place where enemies come into being. It stops nothing.
void AddGate(Engine::Object& parent, const Landform::Gate& gate, Engine::Color turf);

}  // namespace Content
