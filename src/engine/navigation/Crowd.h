#pragma once

#include <vector>

#include "engine/navigation/Walker.h"
#include "engine/scene/Ref.h"

namespace Engine {

class NavAgent;
class NavMeshSurface;
class NavObstacle;

// Steps every enabled agent, and finds each its neighbours. Only the engine calls it.
// Detour finds the paths, but the steering is our own, for speed: among houses, 300 and 1000 walkers took 0.12 and 0.53
// ms a frame, against 0.62 and 3.3 ms in DetourCrowd (0.38 and 1.9 ms with its coarse avoidance). DetourCrowd also
// knows neither boats and aircraft nor obstacles that come and go.
class Crowd {
public:
    Ref<NavMeshSurface> surface;

    void Add(NavAgent& agent);
    void Add(NavObstacle& obstacle);
    void Remove(NavObstacle& obstacle);

    void Step(float deltaTime);

private:
    void TakeSnapshot();
    void FindNeighbours(const WalkerBody& self);

    std::vector<Ref<NavAgent>> _agents;  // in order of enabling
    std::vector<Ref<NavObstacle>> _obstacles;

    // The present step. The many small bodies are copied into the cells of a grid, side by side; the few big ones have
    // a list.
    std::vector<WalkerBody> _bodies;
    std::vector<Footprint> _footprints;
    std::vector<int> _cellStart;  // into _byCell, for each cell and one more for the end
    std::vector<WalkerBody> _byCell;
    std::vector<const WalkerBody*> _bigBodies;
    std::vector<const WalkerBody*> _neighbours;
    std::vector<Footprint> _nearObstacles;
};

}  // namespace Engine
