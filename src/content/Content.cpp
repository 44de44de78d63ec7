#include "content/Content.h"

#include "content/models/Gallery.h"
#include "content/terrain/Terrain.h"

namespace Content {

void RegisterAll() {
    RegisterEnvironments();
    Models::RegisterGalleries();
}

}  // namespace Content
