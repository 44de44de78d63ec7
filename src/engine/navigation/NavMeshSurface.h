#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class NavMesh;

// The level field that land agents walk on: a rectangle around the object, along the world's axes and at the object's
// height. Its mesh is built around the NavAreas of its scene when the surface is created, unless a builder asked for
// it sooner, so the mesh is ready before any agent is enabled. The newest surface is the one in force.
class NavMeshSurface : public Component {
public:
    Vec2 size{120.0f, 120.0f};  // metres along x and z
    float clearance = 0.5f;     // metres that an agent's centre keeps from every edge
    std::string source;         // the file that lays out the field, such as "levels/Farm1.json", named in its problems

    // The nearest point at which a land agent can stand; the point itself while there is no surface.
    static Vec3 NearestWalkable(Vec3 point);

    // Builds the mesh now, once. A scene's builder may ask, when all that stands in the way is in place, to learn where
    // agents will be able to go. Null when there is nothing to walk on.
    const NavMesh* Build();
    const NavMesh* Mesh() const { return _mesh.get(); }

private:
    void OnCreate() override;

    std::shared_ptr<const NavMesh> _mesh;
    bool _built = false;
};

// A rectangle of the field, turned and scaled with its object, that is built into the mesh: a building or a river to
// be walked round, or a bridge across one. For what comes and goes during play there is NavObstacle.
class NavArea : public Component {
public:
    Vec2 size{1.0f, 1.0f};  // along the object's x and z
    Vec2 center;
    bool walkable = false;  // walkable areas are laid over the blocked ones
};

}  // namespace Engine
