/*
 * Finds a way for a round body past rectangles by growing each one by the body's radius, so that
 * the body can be treated as a point. RouteAround gathers the corners around the nearest
 * rectangles, keeps those that pass IsFree and searches them from start to goal, with IsObstructed
 * testing each leg.
 */
#include "engine/navigation/ObstacleRoute.h"

#include <algorithm>
#include <limits>

#include "engine/navigation/NavMesh.h"

namespace Engine {

namespace {

constexpr float kGrazing = 0.05f;           // metres of overlap that still count as passing
constexpr float kCornerMargin = 0.3f;       // metres kept from an obstacle's corner
constexpr float kAgroundToll = 20;          // metres that a boat would rather go round
constexpr std::size_t kMostObstacles = 16;  // the nearest ones; bounds the cost of a search

struct RouteNode {
    Vec2 point;
    float toll = 0;
    float cost = std::numeric_limits<float>::infinity();
    const RouteNode* previous = nullptr;
    bool closed = false;
};

}  // namespace

bool IsObstructed(Vec2 from, Vec2 to, float radius, std::span<const Footprint> obstacles) {
    return std::ranges::any_of(obstacles, [&](const Footprint& obstacle) {
        // A body already pressed against it may go anywhere but deeper.
        const Footprint area = obstacle.Grown(radius);
        // A body 0.3 m inside the grown area has it shrunk by 0.35 m, which puts the start just
        // outside, so only a move further in crosses it.
        const float depth = area.Contains(from) ? Length(area.WayOut(from)) : 0.0f;
        return area.Grown(-depth - kGrazing).Crosses(from, to) && !obstacle.Contains(from) && !area.Contains(to);
    });
}

bool IsFree(Vec2 point, float radius, std::span<const Footprint> obstacles, const NavMesh* mesh) {
    const auto covers = [&](const Footprint& obstacle) { return obstacle.Grown(radius).Contains(point); };
    return std::ranges::none_of(obstacles, covers) && (!mesh || Distance(mesh->Nearest(point).point, point) < kGrazing);
}

// A* over the obstacles' corners, which are joined wherever they can see each other.
std::vector<Vec2> RouteAround(Vec2 from, Vec2 to, float radius, std::span<const Footprint> obstacles,
                              const NavMesh* mesh, const NavMesh* shore) {
    std::vector<Footprint> near(obstacles.begin(), obstacles.end());
    std::ranges::stable_sort(near, {}, [&](const Footprint& obstacle) { return Distance(obstacle.center, from); });
    near.resize(std::min(near.size(), kMostObstacles));

    std::vector<RouteNode> nodes{{.point = from, .cost = 0.0f}, {to}};
    for (const Footprint& obstacle : near) {
        for (const Vec2 corner : obstacle.Grown(radius + kCornerMargin).Corners()) {
            if (!IsFree(corner, radius, near, mesh)) continue;
            // The toll is paid on reaching the corner: a 30 m way with one such turn loses to a
            // clear way of up to 50 m.
            const bool aground = shore && Distance(shore->Nearest(corner).point, corner) < radius;
            nodes.push_back({corner, aground ? kAgroundToll : 0.0f});
        }
    }

    // The list must not grow from here on, since goal and the previous links point into it.
    const RouteNode& goal = nodes[1];
    // The straight line leaves out tolls and so never exceeds what is still to pay, which makes
    // the goal's cost final once it is closed.
    const auto estimate = [&](const RouteNode& node) {
        return node.closed ? std::numeric_limits<float>::infinity() : node.cost + Distance(node.point, to);
    };
    while (!goal.closed) {
        RouteNode& best = *std::ranges::min_element(nodes, {}, estimate);
        if (std::isinf(estimate(best))) return {};
        best.closed = true;
        for (RouteNode& next : nodes) {
            const float cost = best.cost + Distance(best.point, next.point) + next.toll;
            if (cost < next.cost && !IsObstructed(best.point, next.point, radius, near)) {
                next = {next.point, next.toll, cost, &best};
            }
        }
    }

    std::vector<Vec2> turns;
    // When the straight line is clear, the goal's previous node is the start and the result is
    // empty, just as when there is no way.
    for (const RouteNode* node = goal.previous; node->previous; node = node->previous) turns.push_back(node->point);
    return turns;
}

}  // namespace Engine
