#include "engine/navigation/Crowd.h"

#include <utility>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavObstacle.h"

namespace Engine {

namespace {

constexpr float kGridCell = 2;               // metres: as far as small bodies notice each other
constexpr int kGridSide = 64;                // cells, a power of two; the grid wraps round
constexpr float kBigReach = 2.2f;            // sums of the two radii within which a big body is noticed
constexpr float kObstacleReach = 6;          // metres
constexpr std::size_t kMostNeighbours = 24;  // bounds the cost of a crush
constexpr int kEndOfChain = -1;

glm::ivec2 GridCell(Vec2 position) { return glm::floor(position / kGridCell); }

int GridIndex(const glm::ivec2& cell) { return (cell.x & (kGridSide - 1)) * kGridSide + (cell.y & (kGridSide - 1)); }

bool WithinReach(Vec2 a, Vec2 b, float reach) { return glm::dot(a - b, a - b) < reach * reach; }

}  // namespace

void Crowd::Add(NavAgent& agent) {
    if (!std::exchange(agent._listed, true)) _agents.emplace_back(agent);
}

void Crowd::Add(NavObstacle& obstacle) { _obstacles.emplace_back(obstacle); }

void Crowd::Remove(NavObstacle& obstacle) { std::erase(_obstacles, &obstacle); }

void Crowd::Step(float deltaTime) {
    std::erase_if(_agents, [](const Ref<NavAgent>& agent) {
        if (agent) agent->_listed = agent->IsLive();
        return !agent || !agent->_listed;
    });
    if (deltaTime <= 0 || _agents.empty()) return;

    TakeSnapshot();
    for (const WalkerBody& body : _bodies) {
        NavAgent& agent = *_agents[body.order];
        FindNeighbours(body);
        const NavMesh* shore = surface && body.medium == NavMedium::Water ? surface->Mesh() : nullptr;
        const Surroundings around{agent.Locate(), _neighbours, _nearObstacles, _footprints, shore};
        agent._walker->Step(body, agent.speed, agent.acceleration, around, deltaTime);
        agent.MoveObject(deltaTime);
    }
}

void Crowd::TakeSnapshot() {
    _footprints.clear();
    for (const Ref<NavObstacle>& obstacle : _obstacles) {
        _footprints.push_back(Footprint::Of(obstacle->Owner(), obstacle->size));
    }

    _bodies.clear();
    for (const Ref<NavAgent>& agent : _agents) {
        agent->Locate();
        const Walker& walker = *agent->_walker;
        _bodies.push_back({walker.Position(), walker.Velocity(), agent->radius, agent->medium,
                           walker.HasPath() && agent->speed > 0, static_cast<int>(_bodies.size())});
    }

    _bigBodies.clear();
    _firstInCell.assign(kGridSide * kGridSide, kEndOfChain);
    _nextInCell.resize(_bodies.size());
    for (const WalkerBody& body : _bodies) {
        if (body.IsBig()) {
            _bigBodies.push_back(&body);
        } else {
            _nextInCell[body.order] = std::exchange(_firstInCell[GridIndex(GridCell(body.position))], body.order);
        }
    }
}

void Crowd::FindNeighbours(const WalkerBody& self) {
    _nearObstacles.clear();
    for (const Footprint& area : _footprints) {
        const float reach = kObstacleReach + self.radius + area.halfSize.x + area.halfSize.y;
        if (WithinReach(area.center, self.position, reach)) _nearObstacles.push_back(area);
    }

    _neighbours.clear();
    const auto consider = [&](const WalkerBody& other, float reach) {
        if (&other != &self && other.medium == self.medium && WithinReach(other.position, self.position, reach)) {
            _neighbours.push_back(&other);
        }
    };
    for (const WalkerBody* other : _bigBodies) consider(*other, kBigReach * (self.radius + other->radius));
    if (self.IsBig()) return;

    // The body's own cell comes first, so that the nearest are kept in a crush.
    for (const int x : {0, -1, 1}) {
        for (const int z : {0, -1, 1}) {
            int index = _firstInCell[GridIndex(GridCell(self.position) + glm::ivec2(x, z))];
            for (; index != kEndOfChain && _neighbours.size() < kMostNeighbours; index = _nextInCell[index]) {
                consider(_bodies[index], kGridCell);
            }
        }
    }
}

}  // namespace Engine
