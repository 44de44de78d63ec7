#pragma once

#include "engine/scene/Object.h"

namespace Content {

// Adds the store, and the button that opens it before a level, to a parent that covers the screen.
void AddStore(Engine::Object& parent);

}  // namespace Content
