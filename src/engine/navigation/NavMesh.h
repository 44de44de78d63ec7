#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/navigation/Footprint.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

// The walkable part of a flat field as convex polygons, and the queries that agents make of it.
class NavMesh {
public:
    // A point with the polygon that holds it; polygon 0 means off the mesh.
    struct Spot {
        Vec2 point;
        unsigned polygon = 0;
    };

    // The field lies along the world's axes. Empty when nothing is left to walk on.
    static std::unique_ptr<NavMesh> Build(const Footprint& field, float clearance, std::span<const Footprint> blocked,
                                          std::span<const Footprint> walkable);

    Spot Nearest(Vec2 point) const;
    // Appends the corners of the way, the last being as near to the goal as can be reached.
    void FindPath(const Spot& from, const Spot& goal, std::vector<Vec2>& corners) const;
    bool InSight(const Spot& from, Vec2 to) const;
    // A short move that slides along the mesh's edges.
    Spot Slide(const Spot& from, Vec2 to) const;

private:
    struct Release {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
    };

    std::unique_ptr<dtNavMesh, Release> _mesh;
    std::unique_ptr<dtNavMeshQuery, Release> _query;
};

}  // namespace Engine
