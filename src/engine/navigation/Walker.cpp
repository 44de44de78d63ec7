#include "engine/navigation/Walker.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

constexpr float kOnTheSpot = 0.02f;       // metres
constexpr float kCornerCutting = 2.0f;    // metres from a corner at which it looks for the next one
constexpr float kObstacleSight = 5.0f;    // metres ahead
constexpr float kObstacleMargin = 0.3f;   // metres kept from an obstacle's corner
constexpr int kObstaclesInARow = 4;       // looked past in one step
constexpr float kNeighbourSight = 1.2f;   // the gap at which it starts to swerve, in sums of the two radii
constexpr float kSwerve = 1.6f;           // sideways metres for each metre forward, at the most urgent
constexpr float kPushRate = 10.0f;        // overlaps a second
constexpr float kStandingOverlap = 0.8f;  // standing agents put up with this fraction of their distance
constexpr float kLeastShoveSpeed = 6.0f;  // metres a second out of an obstacle
constexpr float kWatchTime = 0.8f;        // seconds between two checks of headway
constexpr float kLeastHeadway = 0.2f;     // of the distance expected
constexpr float kCrowdedArrival = 8.0f;   // radii from the goal within which no headway counts as arrival
constexpr float kSqueezeTime = 1.5f;      // seconds

Vec2 Limited(Vec2 vector, float most) {
    const float length = glm::length(vector);
    return length > most ? vector * (most / length) : vector;
}

// Bends a direction away from the slower bodies in its way.
Vec2 Swerve(const WalkerBody& self, Vec2 direction, float speed, std::span<const WalkerBody* const> neighbours) {
    const Vec2 side = Sideways(direction);
    float swerve = 0.0f;
    for (const WalkerBody* other : neighbours) {
        const Vec2 offset = other->position - self.position;
        const float width = self.radius + other->radius;
        const float ahead = glm::dot(offset, direction);
        const float beside = glm::dot(offset, side);
        if (ahead <= 0.0f || std::abs(beside) >= width) continue;
        const float closing = std::clamp(1.0f - glm::dot(other->velocity, direction) / speed, 0.0f, 1.0f);
        const float nearness = std::clamp(1.0f - (ahead - width) / (kNeighbourSight * width), 0.0f, 1.0f);
        swerve += (beside >= 0.0f ? -1.0f : 1.0f) * closing * nearness * std::sqrt(1.0f - std::abs(beside) / width);
    }
    return Normalized(direction + side * (kSwerve * std::clamp(swerve, -1.0f, 1.0f)));
}

// The move that would end this body's share of its overlaps. Those who stand are not shoved by their equals who walk.
Vec2 Separation(const WalkerBody& self, std::span<const WalkerBody* const> neighbours) {
    constexpr float kGoldenAngle = 2.39996f;  // spreads bodies that stand on the very same point
    Vec2 push(0.0f);
    for (const WalkerBody* other : neighbours) {
        const bool outweighed = other->radius > 2.0f * self.radius;
        if (!self.walking && other->walking && !outweighed) continue;
        const Vec2 away = self.position - other->position;
        const float width = (self.radius + other->radius) * (self.walking ? 1.0f : kStandingOverlap);
        const float distance = glm::length(away);
        if (distance >= width) continue;
        const float angle = kGoldenAngle * static_cast<float>(self.order);
        const Vec2 direction = distance > 1e-4f ? away / distance : Vec2(std::cos(angle), std::sin(angle));
        push += direction * (width - distance) * (outweighed || self.walking != other->walking ? 1.0f : 0.5f);
    }
    return push;
}

// The corner of a rectangle that lies farthest to one side of a line of sight, and how many radians to that side.
std::pair<Vec2, float> Outline(const Footprint& area, Vec2 eye, Vec2 sight, float side) {
    const Vec2 towards = area.center - eye;
    const auto bearing = [side](Vec2 from, Vec2 to) {
        return side * std::atan2(glm::dot(to, Sideways(from)), glm::dot(to, from));
    };
    const Vec2 corner = std::ranges::max(area.Corners(), {}, [&](Vec2 c) { return bearing(towards, c - eye); });
    return {corner, bearing(sight, towards) + bearing(towards, corner - eye)};
}

}  // namespace

void Walker::Place(const NavMesh* mesh, Vec2 position) {
    _spot = {position, 0};
    if (mesh) {
        const NavMesh::Spot nearest = mesh->Nearest(position);
        if (glm::distance(nearest.point, position) < kOnTheSpot) _spot.polygon = nearest.polygon;
    }
    if (HasPath()) Plan(mesh);
}

void Walker::HeadFor(const NavMesh* mesh, Vec2 goal) {
    _goal = goal;
    Plan(mesh);
}

void Walker::Halt() {
    _corners.clear();
    _velocity = Vec2(0.0f);
    _side = 0.0f;
}

float Walker::RemainingDistance() const {
    float distance = 0.0f;
    for (size_t i = _next; i < _corners.size(); ++i) {
        distance += glm::distance(i == _next ? _spot.point : _corners[i - 1], _corners[i]);
    }
    return distance;
}

void Walker::Plan(const NavMesh* mesh) {
    _corners.clear();
    _next = 0;
    if (mesh) {
        const NavMesh::Spot start = OnMesh() ? _spot : mesh->Nearest(_spot.point);
        if (!OnMesh()) _corners.push_back(start.point);
        mesh->FindPath(start, mesh->Nearest(_goal), _corners);
    } else {
        _corners.push_back(_goal);
    }
    RestartWatch();
}

void Walker::Step(const NavMesh* mesh, const WalkerBody& self, float speed, float acceleration,
                  std::span<const WalkerBody* const> neighbours, std::span<const Footprint> obstacles,
                  float deltaTime) {
    const float stride = speed * deltaTime;
    if (_squeezeTime > 0.0f) {
        _squeezeTime -= deltaTime;
        neighbours = {};
        obstacles = {};
    }

    Vec2 move(0.0f);
    if (self.walking) PassCorners(mesh, stride);
    if (!self.walking || !HasPath()) {
        _velocity = Vec2(0.0f);
    } else if (_next + 1 == _corners.size() && glm::distance(_corners.back(), _spot.point) <= stride + kOnTheSpot) {
        move = _corners.back() - _spot.point;
        Halt();
    } else {
        const Vec2 direction =
            Swerve(self, Normalized(RoundObstacles(self, obstacles) - _spot.point), speed, neighbours);
        // It slows down for the goal, or it could circle a point that lies inside its turn.
        const float left = glm::distance(_corners.back(), _spot.point);
        const float pace = std::min(speed, std::sqrt(acceleration * left));
        _velocity = Limited(_velocity + Limited(direction * pace - _velocity, acceleration * deltaTime), speed);
        move = _velocity * deltaTime;
    }

    move += Limited(Separation(self, neighbours), self.radius) * std::min(kPushRate * deltaTime, 1.0f);
    for (const Footprint& obstacle : obstacles) {
        const Footprint area = obstacle.Grown(self.radius);
        if (!area.Contains(_spot.point + move)) continue;
        move += Limited(area.WayOut(_spot.point + move), glm::length(move) + kLeastShoveSpeed * deltaTime);
    }

    if (move != Vec2(0.0f)) {
        _spot = mesh && OnMesh() ? mesh->Slide(_spot, _spot.point + move) : NavMesh::Spot{_spot.point + move, 0};
    }
    if (self.walking && HasPath()) WatchHeadway(mesh, self.radius, stride, deltaTime);
}

void Walker::PassCorners(const NavMesh* mesh, float stride) {
    if (!mesh || _next + 1 >= _corners.size()) return;
    const float distance = glm::distance(_corners[_next], _spot.point);
    if (distance > kCornerCutting + stride) return;
    if (!OnMesh()) {
        const NavMesh::Spot nearest = mesh->Nearest(_spot.point);
        if (glm::distance(nearest.point, _spot.point) > stride + kOnTheSpot) return;
        _spot = nearest;
        Plan(mesh);
    } else if (distance <= stride + kOnTheSpot || mesh->InSight(_spot, _corners[_next + 1])) {
        ++_next;
    }
}

// The point to walk at: the next corner of the path, or the edge of the obstacles that stand before it.
Vec2 Walker::RoundObstacles(const WalkerBody& self, std::span<const Footprint> obstacles) {
    const Vec2 from = _spot.point;
    const Vec2 corner = _corners[_next];
    Vec2 aim = corner;
    for (int pass = 0; pass < kObstaclesInARow; ++pass) {
        const Vec2 sight = Limited(aim - from, kObstacleSight + self.radius);
        const auto inTheWay = std::ranges::find_if(obstacles, [&](const Footprint& obstacle) {
            const Footprint area = obstacle.Grown(self.radius - kOnTheSpot);
            return area.Crosses(from, from + sight) && !area.Contains(from) && !area.Contains(corner);
        });
        if (inTheWay == obstacles.end()) break;

        const Footprint area = inTheWay->Grown(self.radius - kOnTheSpot);
        if (_side == 0.0f) {
            _side = Outline(area, from, sight, 1.0f).second < Outline(area, from, sight, -1.0f).second ? 1.0f : -1.0f;
        }
        const Vec2 edge = Outline(area, from, sight, _side).first;
        aim = edge + Sideways(Normalized(edge - from)) * (_side * kObstacleMargin);
    }
    if (aim == corner) _side = 0.0f;
    return aim;
}

// Nobody stays stuck: held up near the goal counts as having arrived, and anywhere else it squeezes through.
void Walker::WatchHeadway(const NavMesh* mesh, float radius, float stride, float deltaTime) {
    _watch.time += deltaTime;
    _watch.expected += stride;
    if (_watch.time < kWatchTime) return;

    const float least = kLeastHeadway * _watch.expected;
    const float remaining = RemainingDistance();
    if (remaining < kCrowdedArrival * radius && _side == 0.0f && std::abs(_watch.remaining - remaining) < least) {
        Halt();
    } else if (glm::distance(_watch.position, _spot.point) < least) {
        _squeezeTime = kSqueezeTime;
        Plan(mesh);
    }
    RestartWatch();
}

void Walker::RestartWatch() { _watch = {0.0f, 0.0f, RemainingDistance(), _spot.point}; }

}  // namespace Engine
