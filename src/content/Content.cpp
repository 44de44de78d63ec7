#include "content/Content.h"

#include "content/models/Gallery.h"
#include "content/terrain/Terrain.h"
#include "content/units/InfantryTemplates.h"

namespace Content {

void RegisterAll() {
    RegisterInfantry();
    RegisterEnvironments();
    Models::RegisterGalleries();
}

}  // namespace Content
