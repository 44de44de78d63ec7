#pragma once

#include <memory>
#include <optional>

#include "engine/math/Math.h"
#include "engine/navigation/NavMedium.h"
#include "engine/scene/Component.h"

namespace Engine {

class NavMesh;
class NavMeshSurface;
class Walker;

// Walks its object to a destination in game time, round walls, obstacles and other agents, and turns it to face the
// way it goes. Others may move or turn the object at any time: the agent goes on from there. Off the mesh it walks
// straight on until it meets the mesh; in a scene without one it walks straight. Disabling it drops the destination.
class NavAgent : public Component {
public:
    float speed = 3.5f;        // metres a second; at 0 the agent stands at once and keeps its destination
    float acceleration = 24;   // metres a second squared
    float angularSpeed = 540;  // degrees a second
    float radius = 0.45f;      // metres; an agent gives way to those much bigger than itself
    NavMedium medium = NavMedium::Land;
    float altitude = 0;  // the height that it keeps on water or in the air
    // While it stands, it does not back away from where it was halted: it comes to a stand as its acceleration allows,
    // and then gives way to its neighbours only onward, the way that it was walking.
    bool holdsGround = false;

    NavAgent();
    ~NavAgent() override;

    // An unreachable destination leads to the nearest point that can be reached. Ignored while disabled.
    void SetDestination(Vec3 destination);

    // Metres along the path, right from the moment the destination is set. It is 0 without one, and on arrival.
    float RemainingDistance() const;
    // Metres a second.
    Vec3 Velocity() const;

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    // Catches up with moves that others gave the object, and with a change of surface. Gives the mesh to keep to.
    const NavMesh* Locate();
    void MoveObject(float deltaTime);

    std::unique_ptr<Walker> _walker;
    Ref<NavMeshSurface> _surface;
    std::optional<Vec3> _knownPosition;
    bool _listed = false;
};

}  // namespace Engine
