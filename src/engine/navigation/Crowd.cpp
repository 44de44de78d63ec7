#include "engine/navigation/Crowd.h"

#include <numeric>
#include <utility>

#include "engine/base/Prefetch.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/scene/Object.h"

namespace Engine {

namespace {

constexpr float kGridCell = 2;               // metres: as far as small bodies notice each other
constexpr int kGridSide = 64;                // cells, a power of two; the grid wraps round
constexpr float kBigReach = 2.2f;            // sums of the two radii within which a big body is noticed
constexpr float kObstacleReach = 6;          // metres
constexpr std::size_t kMostNeighbours = 24;  // bounds the cost of a crush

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

    // The agents, their walkers and their objects lie apart: the walk asks for them a few places ahead.
    constexpr std::size_t kAhead = 4;
    _bodies.clear();
    for (std::size_t i = 0; i < _agents.size(); ++i) {
        if (i + 2 * kAhead < _agents.size()) Prefetch(_agents[i + 2 * kAhead].Get(), sizeof(NavAgent));
        if (const NavAgent* soon = i + kAhead < _agents.size() ? _agents[i + kAhead].Get() : nullptr) {
            Prefetch(&soon->Owner(), sizeof(Object));
            Prefetch(soon->_walker.get(), sizeof(Walker));
        }
        NavAgent& agent = *_agents[i];
        agent.Locate();
        const Walker& walker = *agent._walker;
        const bool walking = walker.HasPath() && agent.speed > 0;
        _bodies.push_back({walker.Position(), walker.Velocity(), agent.radius, agent.medium, walking,
                           agent.holdsGround && !walking, static_cast<int>(i)});
    }

    // Counted, then filled from each cell's end back, so that a cell holds its latest body first and its start is left
    // behind. The one entry beyond the cells counts none, and so ends up as the end of the last.
    _bigBodies.clear();
    _cellStart.assign(kGridSide * kGridSide + 1, 0);
    for (const WalkerBody& body : _bodies) {
        if (body.IsBig()) {
            _bigBodies.push_back(&body);
        } else {
            ++_cellStart[GridIndex(GridCell(body.position))];
        }
    }
    std::partial_sum(_cellStart.begin(), _cellStart.end(), _cellStart.begin());
    _byCell.resize(_cellStart.back());
    for (const WalkerBody& body : _bodies) {
        if (!body.IsBig()) _byCell[--_cellStart[GridIndex(GridCell(body.position))]] = body;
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
        if (other.order != self.order && other.medium == self.medium &&
            WithinReach(other.position, self.position, reach)) {
            _neighbours.push_back(&other);
        }
    };
    for (const WalkerBody* other : _bigBodies) consider(*other, kBigReach * (self.radius + other->radius));
    if (self.IsBig()) return;

    // The body's own cell comes first, so that the nearest are kept in a crush.
    const glm::ivec2 home = GridCell(self.position);
    for (const int x : {0, -1, 1}) {
        for (const int z : {0, -1, 1}) {
            const int cell = GridIndex(home + glm::ivec2(x, z));
            for (int i = _cellStart[cell]; i < _cellStart[cell + 1] && _neighbours.size() < kMostNeighbours; ++i) {
                consider(_byCell[i], kGridCell);
            }
        }
    }
}

}  // namespace Engine
