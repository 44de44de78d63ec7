/*
 * Sorts the footprints of the scene's NavAreas into blocked and walkable ones, builds one mesh
 * from them and registers the surface with the Crowd, where the static lookup finds it again.
 * Creation builds before it registers, so a surface in the Crowd either has its mesh or had
 * nothing to walk on.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {

Vec3 NavMeshSurface::NearestWalkable(Vec3 point) {
    const Ref<NavMeshSurface> surface = Facility<Crowd>().surface;
    if (!surface || !surface->_mesh) return point;
    const Vec2 nearest = surface->_mesh->Nearest(OnPlane(point)).point;
    return {nearest.x, surface->Owner().Position().y, nearest.y};
}

const NavMesh* NavMeshSurface::Build() {
    // The flag is set before the work, so a build that fails is logged once and returns null ever
    // after.
    if (std::exchange(_built, true)) return _mesh.get();
    std::vector<Footprint> blocked;
    std::vector<Footprint> walkable;
    for (const NavArea* area : Owner().SceneRoot().GetAllInChildren<NavArea>()) {
        (area->walkable ? walkable : blocked).push_back(Footprint::Of(area->Owner(), area->size, area->center));
    }
    const Footprint field{.center = OnPlane(Owner().Position()), .halfSize = size / 2.0f};
    _mesh = NavMesh::Build(field, clearance, blocked, walkable);
    if (!_mesh) {
        const std::string surface = Format("navigation surface '{0}'", Owner().name);
        Log::Error(source.empty() ? Format("The {0} has nothing to walk on", surface)
                                  : Format("{0}: the {1} has nothing to walk on", source, surface));
    }
    return _mesh.get();
}

void NavMeshSurface::OnCreate() {
    Build();
    Facility<Crowd>().surface = this;
}

}  // namespace Engine
