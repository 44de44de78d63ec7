#pragma once

#include "engine/scene/Component.h"

namespace Utilities {

// Merges the meshes on and below its object into one, drawn by the mesh renderer on the object itself.
class MeshCombiner : public Engine::Component {
public:
    // The objects whose meshes were taken are deactivated.
    void Combine();
};

}  // namespace Utilities
