/*
 * Keeps an object and its Walker in step, in both directions. Locate takes the object's position
 * into the walker and MoveObject writes the walker's result back; Locate has to come first, since
 * it sets the _knownPosition that MoveObject reads.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Walker.h"

namespace Engine {

namespace {

constexpr float kNoticedMove = 0.002f;  // metres; less is the rounding of a position kept under a parent

}  // namespace

NavAgent::NavAgent() : _walker(std::make_unique<Walker>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::SetDestination(Vec3 destination) {
    if (Enabled()) _walker->HeadFor(Locate(), OnPlane(destination));
}

float NavAgent::RemainingDistance() const { return _walker->RemainingDistance(); }

Vec3 NavAgent::Velocity() const { return {_walker->Velocity().x, 0.0f, _walker->Velocity().y}; }

void NavAgent::OnEnable() { Facility<Crowd>().Add(*this); }

void NavAgent::OnDisable() {
    _walker->Halt();
    // Makes the next Locate place the walker afresh, wherever the object is by then.
    _knownPosition.reset();
}

const NavMesh* NavAgent::Locate() {
    const Ref<NavMeshSurface> surface = medium == NavMedium::Land ? Facility<Crowd>().surface : nullptr;
    const NavMesh* mesh = surface ? surface->Mesh() : nullptr;
    Vec3 position = Owner().Position();
    if (_knownPosition && surface == _surface && Distance(position, *_knownPosition) < kNoticedMove) return mesh;

    _walker->Place(mesh, OnPlane(position));
    if (_walker->OnMesh() || medium != NavMedium::Land) {
        // Land agents off the mesh do not get here and keep the height they have.
        position.y = _walker->OnMesh() ? surface->Owner().Position().y : altitude;
        Owner().SetPosition(position);
    }
    _surface = surface;
    _knownPosition = position;
    return mesh;
}

void NavAgent::MoveObject(float deltaTime) {
    const Vec3 position(_walker->Position().x, _knownPosition->y, _walker->Position().y);
    if (position == *_knownPosition) return;
    // Noted so that the next Locate does not take this move for someone else's.
    _knownPosition = position;
    Owner().SetPosition(position);

    if (_walker->Velocity() == Vec2(0.0f)) return;
    const Vec3 forward = Owner().Forward();
    const float yaw = Degrees(std::atan2(forward.x, forward.z));
    const float turn = DeltaAngle(yaw, Degrees(std::atan2(_walker->Velocity().x, _walker->Velocity().y)));
    // At 540 degrees a second and a step of 0.02 s, the object turns by at most 10.8 degrees.
    const float most = angularSpeed * deltaTime;
    Owner().SetRotation(AngleAxis(yaw + std::clamp(turn, -most, most), kUp));
}

}  // namespace Engine
