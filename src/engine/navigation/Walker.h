#pragma once

#include <span>
#include <vector>

#include "engine/navigation/NavMedium.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {

// What one walker needs to know of another, as it was when the step began.
struct WalkerBody {
    Vec2 position;
    Vec2 velocity;
    float radius;
    NavMedium medium;
    bool walking;
    bool holdsGround;  // stands, and gives way only onward
    int order;         // in the crowd

    // Big bodies heed only each other.
    bool IsBig() const { return radius > 0.9f; }
};

struct Surroundings {
    const NavMesh* mesh = nullptr;
    std::span<const WalkerBody* const> neighbours;
    std::span<const Footprint> nearObstacles;
    std::span<const Footprint> allObstacles;
    const NavMesh* shore = nullptr;  // the land that a boat keeps off
};

// An agent's path and its steering along it, on the ground plane.
class Walker {
public:
    // The mesh is null for a walker that does not keep to one.
    void Place(const NavMesh* mesh, Vec2 position);
    void HeadFor(const NavMesh* mesh, Vec2 goal);
    void Halt();
    void Step(const WalkerBody& self, float speed, float acceleration, Surroundings around, float deltaTime);

    bool HasPath() const { return _next < _corners.size(); }
    float RemainingDistance() const;
    Vec2 Position() const { return _spot.point; }
    Vec2 Velocity() const { return _velocity; }
    bool OnMesh() const { return _spot.polygon != 0; }

private:
    void Plan(const NavMesh* mesh);
    void FreeGoal(const Surroundings& around, float radius);
    void PassCorners(const NavMesh* mesh, float stride);
    Vec2 Aim(const Surroundings& around, float radius, float stride);
    void WatchHeadway(const NavMesh* mesh, float radius, float stride, float deltaTime);
    void RestartWatch();

    NavMesh::Spot _spot;
    Vec2 _velocity;
    Vec2 _heading;  // the way that it last walked
    Vec2 _goal;
    Vec2 _approach;  // the direction in which the goal lay when it was set
    std::vector<Vec2> _corners;
    std::size_t _next = 0;
    std::vector<Vec2> _turns;  // round the obstacles before the next corner; the nearest is last
    float _reroutePause = 0;   // seconds
    float _squeezeTime = 0;    // seconds left of pressing straight through whatever held it up
    bool _wasHeldUp = false;
    struct {
        float time = 0;
        float expected = 0;  // metres that it should have covered
        float remaining = 0;
        Vec2 position;
    } _watch;
};

}  // namespace Engine
