#include "engine/navigation/Walker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/navigation/ObstacleRoute.h"

namespace Engine {

namespace {

constexpr float kOnTheSpot = 0.02f;       // metres
constexpr float kCornerCutting = 2;       // metres from a corner at which it looks for the next one
constexpr float kNeighbourSight = 1.2f;   // the gap at which it starts to swerve, in sums of the two radii
constexpr float kSwerve = 1.6f;           // sideways metres for each metre forward, at the most urgent
constexpr float kQueueingGap = 1.45f;     // sums of the two radii; vehicles are longer than they are wide
constexpr float kDroppingBack = 0.6f;     // of the speed of the one ahead
constexpr float kPushRate = 10;           // overlaps a second
constexpr float kStandingOverlap = 0.8f;  // standing agents put up with this fraction of their distance
constexpr float kLeastShoveSpeed = 6;     // metres a second out of an obstacle
constexpr float kWatchTime = 1;           // seconds between two checks of headway
constexpr float kLeastHeadway = 0.2f;     // of the distance expected
constexpr float kCirclingReach = 8;       // radii from the goal
constexpr float kOvershootStep = 0.5f;    // metres
constexpr float kFarthestOvershoot = 20;  // metres
constexpr float kReroutePause = 0.5f;     // seconds between two searches
constexpr float kSqueezeTime = 1.5f;      // seconds

Vec2 Limited(Vec2 vector, float most) {
    const float length = Length(vector);
    return length > most ? vector * (most / length) : vector;
}

// Bends a direction away from the slower bodies in its way.
Vec2 Swerve(const WalkerBody& self, Vec2 direction, float speed, std::span<const WalkerBody* const> neighbours) {
    const Vec2 side = Sideways(direction);
    float swerve = 0;
    for (const WalkerBody* other : neighbours) {
        const Vec2 offset = other->position - self.position;
        const float width = self.radius + other->radius;
        const float ahead = glm::dot(offset, direction);
        const float beside = glm::dot(offset, side);
        if (ahead <= 0 || std::abs(beside) >= width) continue;
        const float closing = Clamp01(1.0f - glm::dot(other->velocity, direction) / speed);
        const float nearness = Clamp01(1.0f - (ahead - width) / (kNeighbourSight * width));
        swerve += (beside >= 0 ? -1.0f : 1.0f) * closing * nearness * std::sqrt(1.0f - std::abs(beside) / width);
    }
    return Normalized(direction + side * (kSwerve * std::clamp(swerve, -1.0f, 1.0f)));
}

// The speed from which a big body, which cannot swerve in time, can still brake behind those that drive ahead of it.
float QueueingPace(const WalkerBody& self, Vec2 direction, float acceleration,
                   std::span<const WalkerBody* const> neighbours) {
    float pace = std::numeric_limits<float>::max();
    for (const WalkerBody* other : neighbours) {
        const Vec2 offset = other->position - self.position;
        const float width = self.radius + other->radius;
        const float otherPace = glm::dot(other->velocity, direction);
        const bool inLine = glm::dot(offset, direction) > std::abs(glm::dot(offset, Sideways(direction)));
        if (otherPace <= 0 || !inLine) continue;
        const float gap = Length(offset) - kQueueingGap * width;
        pace = std::min(pace, gap > 0 ? otherPace + std::sqrt(acceleration * gap) : otherPace * kDroppingBack);
    }
    return pace;
}

// The move that would end this body's share of its overlaps. Those who stand are not shoved by their equals who walk.
// One that holds its ground makes only the onward part of its move, so it takes the whole of each overlap, and keeps
// the walkers' distance: nobody shoves it back when they walk on.
Vec2 Separation(const WalkerBody& self, std::span<const WalkerBody* const> neighbours) {
    constexpr float kGoldenAngle = 2.39996f;  // spreads bodies that stand on the very same point
    Vec2 push;
    for (const WalkerBody* other : neighbours) {
        const bool outweighed = other->radius > 2 * self.radius;
        if (!self.walking && other->walking && !outweighed) continue;
        const Vec2 away = self.position - other->position;
        const float width =
            (self.radius + other->radius) * (self.walking || self.holdsGround ? 1.0f : kStandingOverlap);
        const float distance = Length(away);
        if (distance >= width) continue;
        const float angle = kGoldenAngle * static_cast<float>(self.order);
        const Vec2 direction = distance > 1e-4f ? away / distance : Vec2(std::cos(angle), std::sin(angle));
        push += direction * (width - distance) *
                (outweighed || self.holdsGround || self.walking != other->walking ? 1.0f : 0.5f);
    }
    return push;
}

}  // namespace

void Walker::Place(const NavMesh* mesh, Vec2 position) {
    _spot = {position, 0};
    if (mesh) {
        const NavMesh::Spot nearest = mesh->Nearest(position);
        if (Distance(nearest.point, position) < kOnTheSpot) _spot.polygon = nearest.polygon;
    }
    if (HasPath()) Plan(mesh);
}

void Walker::HeadFor(const NavMesh* mesh, Vec2 goal) {
    _goal = goal;
    _approach = Normalized(goal - _spot.point);
    Plan(mesh);
}

void Walker::Halt() {
    _corners.clear();
    _velocity = Vec2(0.0f);
}

float Walker::RemainingDistance() const {
    float distance = 0;
    for (std::size_t i = _next; i < _corners.size(); ++i) {
        distance += Distance(i == _next ? _spot.point : _corners[i - 1], _corners[i]);
    }
    return distance;
}

void Walker::Plan(const NavMesh* mesh) {
    _corners.clear();
    _next = 0;
    _turns.clear();
    if (mesh) {
        const NavMesh::Spot start = OnMesh() ? _spot : mesh->Nearest(_spot.point);
        if (!OnMesh()) _corners.push_back(start.point);
        mesh->FindPath(start, mesh->Nearest(_goal), _corners);
    } else {
        _corners.push_back(_goal);
    }
    RestartWatch();
}

void Walker::Step(const WalkerBody& self, float speed, float acceleration, Surroundings around, float deltaTime) {
    const float stride = speed * deltaTime;
    const NavMesh* mesh = around.mesh;
    _reroutePause -= deltaTime;
    _squeezeTime -= deltaTime;
    if (_squeezeTime > 0) around = {.mesh = mesh};

    Vec2 move;
    if (self.walking) FreeGoal(around, self.radius);
    if (self.walking) PassCorners(mesh, stride);
    if (self.holdsGround) {
        // Not at once, on the very spot where it was halted.
        _velocity = Limited(_velocity, std::max(Length(_velocity) - acceleration * deltaTime, 0.0f));
        move = _velocity * deltaTime;
    } else if (!self.walking || !HasPath()) {
        _velocity = Vec2(0.0f);
    } else if (_next + 1 == _corners.size() && Distance(_corners.back(), _spot.point) <= stride + kOnTheSpot) {
        move = _corners.back() - _spot.point;
        Halt();
    } else {
        const Vec2 direction =
            Swerve(self, Normalized(Aim(around, self.radius, stride) - _spot.point), speed, around.neighbours);
        // It slows down for the goal, or it could circle a point that lies inside its turn.
        const float left = Distance(_corners.back(), _spot.point);
        float pace = std::min(speed, std::sqrt(acceleration * left));
        if (self.IsBig()) pace = std::min(pace, QueueingPace(self, direction, acceleration, around.neighbours));
        _velocity = Limited(_velocity + Limited(direction * pace - _velocity, acceleration * deltaTime), speed);
        move = _velocity * deltaTime;
        if (_velocity != Vec2(0.0f)) _heading = Normalized(_velocity);
    }

    Vec2 push = Limited(Separation(self, around.neighbours), self.radius) * std::min(kPushRate * deltaTime, 1.0f);
    // Aside would take it partly back wherever its way slants.
    if (self.holdsGround) push = _heading * std::max(glm::dot(push, _heading), 0.0f);
    move += push;
    for (const Footprint& obstacle : around.nearObstacles) {
        const Footprint area = obstacle.Grown(self.radius);
        if (!area.Contains(_spot.point + move)) continue;
        const Vec2 wayOut = area.WayOut(_spot.point + move);
        move += Limited(wayOut, Length(move) + kLeastShoveSpeed * deltaTime);
        _velocity -= Normalized(wayOut) * std::min(glm::dot(_velocity, Normalized(wayOut)), 0.0f);
    }
    if (around.shore) {
        const Vec2 offshore = _spot.point + move - around.shore->Nearest(_spot.point + move).point;
        move += Normalized(offshore) * std::clamp(self.radius - Length(offshore), 0.0f, stride);
    }

    if (move != Vec2(0.0f)) {
        _spot = mesh && OnMesh() ? mesh->Slide(_spot, _spot.point + move) : NavMesh::Spot{_spot.point + move, 0};
    }
    if (self.walking && HasPath()) WatchHeadway(mesh, self.radius, stride, deltaTime);
}

void Walker::PassCorners(const NavMesh* mesh, float stride) {
    if (!mesh || _next + 1 >= _corners.size()) return;
    const float distance = Distance(_corners[_next], _spot.point);
    if (distance > kCornerCutting + stride) return;
    if (!OnMesh()) {
        const NavMesh::Spot nearest = mesh->Nearest(_spot.point);
        if (Distance(nearest.point, _spot.point) > stride + kOnTheSpot) return;
        _spot = nearest;
        Plan(mesh);
    } else if (distance <= stride + kOnTheSpot || mesh->InSight(_spot, _corners[_next + 1])) {
        ++_next;
        _turns.clear();
    }
}

// The point to walk at: the next corner of the path, or the next turn of a way round the obstacles before it.
Vec2 Walker::Aim(const Surroundings& around, float radius, float stride) {
    const Vec2 from = _spot.point;
    const auto turn = [&](std::size_t skipped) {
        return skipped < _turns.size() ? _turns.rbegin()[skipped] : _corners[_next];
    };
    const auto covered = [&](Vec2 point) { return !IsFree(point, radius, around.nearObstacles, nullptr); };
    if (std::ranges::any_of(_turns, covered)) _turns.clear();  // by an obstacle that has come since
    while (!_turns.empty() && (Distance(from, turn(0)) <= stride + kOnTheSpot ||
                               !IsObstructed(from, turn(1), radius, around.allObstacles))) {
        _turns.pop_back();
    }
    if (_reroutePause <= 0 && IsObstructed(from, turn(0), radius, around.nearObstacles)) {
        _turns = RouteAround(from, _corners[_next], radius, around.allObstacles, around.mesh, around.shore);
        _reroutePause = kReroutePause;
    }
    return turn(0);
}

// A goal inside an obstacle gives way to the first free point beyond it, so that the walker comes at least as far.
void Walker::FreeGoal(const Surroundings& around, float radius) {
    const Vec2 goal = _corners.back();
    if (_reroutePause > 0 || IsFree(goal, radius, around.nearObstacles, nullptr)) return;
    for (float beyond = kOvershootStep; beyond < kFarthestOvershoot; beyond += kOvershootStep) {
        const Vec2 point = goal + _approach * beyond;
        if (!IsFree(point, radius, around.allObstacles, around.mesh)) continue;
        _goal = point;
        Plan(around.mesh);
        return;
    }
    _reroutePause = kReroutePause;
}

// Nobody stays stuck, since a level may be waiting for them: a walker that stands still, or only circles its goal,
// squeezes through whatever holds it up.
void Walker::WatchHeadway(const NavMesh* mesh, float radius, float stride, float deltaTime) {
    _watch.time += deltaTime;
    _watch.expected += stride;
    if (_watch.time < kWatchTime) return;

    const float least = kLeastHeadway * _watch.expected;
    const float remaining = RemainingDistance();
    const bool circling = remaining < kCirclingReach * radius && _turns.empty() && _watch.remaining - remaining < least;
    const bool heldUp = circling || Distance(_watch.position, _spot.point) < least;
    // Once is not enough: it may only have turned round.
    if (std::exchange(_wasHeldUp, heldUp) && heldUp) {
        _squeezeTime = kSqueezeTime;
        Plan(mesh);
    }
    RestartWatch();
}

void Walker::RestartWatch() { _watch = {0.0f, 0.0f, RemainingDistance(), _spot.point}; }

}  // namespace Engine
