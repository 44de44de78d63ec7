#include "content/Content.h"

#include "content/terrain/Terrain.h"

namespace Content {

void RegisterAll() { RegisterEnvironments(); }

}  // namespace Content
