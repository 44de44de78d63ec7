/*
 * Agents walk over flat fields laid out from patches, and the tests judge the trail they leave or
 * where they stand after a time. Field lays the surface, Agent places a walker of speed 4, Walk
 * steps frames until the way is done, and Enters tells whether a trail crossed a rectangle. A
 * field must exist before an agent is sent off, and it has to be destroyed before another takes
 * its place. Expected times and distances follow from the speed of 4.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavObstacle.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;

// As it stands a patch is a hole in the field, such as a wall or a river; a walkable one makes a
// bridge.
struct Patch {
    Vec3 position;
    Vec2 size;
    bool walkable = false;
};

class Navigation : public EngineTest {
protected:
    // The surface measures 60 by 60 about the origin, so its edges lie at -30 and 30.
    Object& Field(const std::vector<Patch>& patches = {}) {
        return Assemble("Field", [&](Object& field) {
            field.Add<NavMeshSurface>().size = {60, 60};
            for (const Patch& patch : patches) {
                NavArea& area = field.AddChild("Area", patch.position).Add<NavArea>();
                area.size = patch.size;
                area.walkable = patch.walkable;
            }
        });
    }

    NavAgent& Agent(Vec3 from) {
        Object& object = World::CreateObject("Agent");
        object.SetPosition(from);
        NavAgent& agent = object.Add<NavAgent>();
        agent.speed = 4;
        return agent;
    }

    // Every position that the agent takes on its way, for at most 30 s.
    std::vector<Vec3> Walk(NavAgent& agent, Vec3 to, float step = Runtime::kFrameStep) {
        // The trail has a point for each frame after the first step, not the start itself. It is
        // empty if no way remains at the outset, so callers that take its front or back must send
        // the agent somewhere else.
        agent.SetDestination(to);
        std::vector<Vec3> trail;
        // The time limit ends the walk of an agent that never arrives, so the test fails instead
        // of hanging.
        while (agent.RemainingDistance() > 0 && trail.size() * step < 30) {
            Frames(1, step);
            trail.push_back(agent.Owner().Position());
        }
        return trail;
    }

    // Looks from above: height is ignored, size.y runs along z, and a point exactly on the edge is
    // outside.
    static bool Enters(const std::vector<Vec3>& trail, Vec3 center, Vec2 size) {
        return std::ranges::any_of(trail, [&](Vec3 point) {
            return std::abs(point.x - center.x) < size.x / 2 && std::abs(point.z - center.z) < size.y / 2;
        });
    }
};

TEST_F(Navigation, AnAgentWalksRoundAWallAtAnyFrameRate) {
    Field({{kZero, {16, 0.3f}}});
    for (const float rate : {15.0f, 60.0f, 120.0f}) {
        NavAgent& agent = Agent({1, 0, -10});
        agent.SetDestination({1, 0, 10});
        // The straight way of 20 is blocked by a wall that ends at x 8. Passing that end a little
        // way off takes two legs of about 12.5 each.
        EXPECT_NEAR(agent.RemainingDistance(), 25.5f, 1) << "known before the first step";

        const std::vector<Vec3> trail = Walk(agent, {1, 0, 10}, 1 / rate);
        EXPECT_THAT(trail.back(), IsNear(Vec3(1, 0, 10), 0.01f));
        // The wall is 0.3 thick, but the tested strip is 1, so the agent must also keep its body
        // clear of it.
        EXPECT_FALSE(Enters(trail, kZero, {16, 1}));
        // Points divided by frames per second give seconds, and 25.5 at speed 4 takes about 6.4.
        EXPECT_NEAR(trail.size() / rate, 6.6f, 0.5f);
        // The agent ends up facing along its last leg, from the wall's end to the goal.
        EXPECT_LT(Angle(agent.Owner().Forward(), {-7.5f, 0, 9}), 10);
        agent.Owner().Destroy();
    }
}

TEST_F(Navigation, SpeedZeroAndPauseHoldAnAgentWhichThenGoesOn) {
    Field();
    NavAgent& agent = Agent(kZero);
    agent.SetDestination({0, 0, 12});
    Wait(1);
    const Vec3 stop = agent.Owner().Position();
    agent.speed = 0;
    Wait(3);
    // The speed is back before the pause begins, so the second wait tests the time scale alone.
    // One comparison then covers both halts.
    agent.speed = 4;
    Time::SetScale(0);
    Wait(3);
    EXPECT_EQ(agent.Owner().Position(), stop);

    Time::SetScale(1);
    // About 4 of the 12 were covered in the first second, which leaves 8, or 2 s of walking.
    Wait(3);
    EXPECT_THAT(agent.Owner().Position(), IsNear(Vec3(0, 0, 12), 0.01f));
}

TEST_F(Navigation, ARiverIsCrossedByItsBridgeOrNotAtAll) {
    // The bridge spans x 10 to 14 and reaches 1 beyond the river on both banks, so it joins them.
    Object& bridged = Field({{kZero, {60, 6}}, {{12, 0, 0}, {4, 8}, true}});
    NavAgent& agent = Agent({0, 0, -10});
    EXPECT_TRUE(Enters(Walk(agent, {0, 0, 10}), {12, 0, 0}, {4, 2}));

    bridged.Destroy();
    // The old surface goes in a frame, before the new one is laid.
    Frames();
    Field({{kZero, {60, 6}}});
    // The agent is on the far side at z 10 by now. The bank is at 3, and the body keeps it a
    // little further back.
    EXPECT_NEAR(Walk(agent, {0, 0, -10}).back().z, 3.5f, 0.5f) << "stops on the near bank";
    // From z -1 the bank at -3 is the nearer one, and the height of 2 is dropped.
    EXPECT_THAT(NavMeshSurface::NearestWalkable({5, 2, -1}), IsNear(Vec3(5, 0, -3.5f), 0.5f));

    NavAgent& boat = Agent({-20, 0, 0});
    boat.altitude = -0.4f;
    // What is closed to walkers is open to this medium, so the boat travels the river itself.
    boat.medium = NavMedium::Water;
    EXPECT_THAT(Walk(boat, {20, 0, 0}).back(), IsNear(Vec3(20, -0.4f, 0), 0.01f));
    // This goal is beyond the field and on the land side, so the boat can merely get as near as
    // the water allows.
    boat.SetDestination({-40, 0, 20});
    Wait(10);
    EXPECT_LT(boat.Owner().Position().x, -10) << "it follows the bank";
    EXPECT_LT(boat.Owner().Position().z, 3.5f);
}

TEST_F(Navigation, ASurfaceWithNothingToWalkOnNamesTheFileThatLaysItOut) {
    Assemble("Flooded", [](Object& field) {
        auto& surface = field.Add<NavMeshSurface>();
        surface.size = {20, 20};
        surface.source = "levels/Bog.json";
        // The water is larger than the surface and leaves no ground at all.
        field.AddChild("Water").Add<NavArea>().size = {30, 30};
    });
    EXPECT_TRUE(Logged("levels/Bog.json: the navigation surface 'Flooded' has nothing to walk on"));
}

TEST_F(Navigation, AnAgentOffTheMeshOrMovedByHandStillGetsThere) {
    Field({{kZero, {6, 6}}});
    // One start lies beyond the field's edge, the other within the hole. The first point must
    // still be close to the start, so the agent walks onto the mesh and is not moved there in a
    // jump.
    for (const Vec3 start : {Vec3(0, 0, -45), Vec3(1, 0, 0)}) {
        NavAgent& agent = Agent(start);
        const std::vector<Vec3> trail = Walk(agent, {0, 0, 10});
        EXPECT_THAT(trail.front(), IsNear(start, 0.1f));
        EXPECT_THAT(trail.back(), IsNear(Vec3(0, 0, 10), 0.01f));
        agent.Owner().Destroy();
    }

    NavAgent& agent = Agent({-10, 0, 0});
    agent.SetDestination({-10, 0, 10});
    Wait(1);
    // Its way must be found anew from here. The goal is about 22.4 off, or 5.6 s, and the height
    // of 1 must be lost as well.
    agent.Owner().SetPosition({10, 1, 0});
    Wait(7);
    EXPECT_THAT(agent.Owner().Position(), IsNear(Vec3(-10, 0, 10), 0.01f));

    agent.SetDestination({-10, 0, 0});
    // Switching off drops the destination, and switching on does not bring it back.
    agent.SetEnabled(false);
    agent.SetEnabled(true);
    EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(Navigation, APocketOfObstaclesIsWalkedRoundOnlyWhileItIsOn) {
    Field();
    Object& row = World::CreateObject("Row");
    // Three blocks of width 4 close x -6 to 6 without a gap, and the wings run back from their
    // ends to z -8. The agent starts inside this pocket and has to walk away from its goal to get
    // out.
    for (const float x : {-4.0f, 0.0f, 4.0f}) row.AddChild("Block", {x, 0, 0}).Add<NavObstacle>().size = {4, 2};
    for (const float x : {-5.0f, 5.0f}) row.AddChild("Wing", {x, 0, -4}).Add<NavObstacle>().size = {2, 8};
    NavAgent& agent = Agent({0.5f, 0, -4});

    const std::vector<Vec3> trail = Walk(agent, {0, 0, 10});
    // The blocks measure 12 by 2, so the trail must keep at least 0.3 off them on each side; the
    // wing below is widened alike.
    EXPECT_FALSE(Enters(trail, kZero, {12.6f, 2.6f}));
    EXPECT_FALSE(Enters(trail, {5, 0, -4}, {2.6f, 8.6f}));
    EXPECT_THAT(trail.back(), IsNear(Vec3(0, 0, 10), 0.01f));

    // With the row switched off the way back runs straight through the middle.
    row.SetActive(false);
    EXPECT_TRUE(Enters(Walk(agent, {0, 0, -10}), kZero, {0.5f, 0.5f}));
}

TEST_F(Navigation, AGoalInsideAnObstacleGivesWayToThePointBeyondIt) {
    Field();
    World::CreateObject("Truck").Add<NavObstacle>().size = {3, 8};
    const std::vector<Vec3> trail = Walk(Agent({0, 0, -20}), {0.2f, 0, 1});
    // The obstacle covers z -4 to 4. The goal moves to its far end as seen from the agent,
    // although the side at x 1.5 is nearer.
    EXPECT_THAT(trail.back(), IsNear(Vec3(0.2f, 0, 4.7f), 0.5f));
    EXPECT_FALSE(Enters(trail, kZero, {3.5f, 8.5f}));
}

TEST_F(Navigation, AgentsPassEachOtherAndLeaveAStandingOneWhereItIs) {
    Field();
    NavAgent& north = Agent({0, 0, -8});
    NavAgent& south = Agent({0, 0, 8});
    // The sentry has no destination and stands in the way of both walkers.
    NavAgent& sentry = Agent({0, 0, 5});
    north.SetDestination({0, 0, 8});
    south.SetDestination({0, 0, -8});
    float closest = 100;
    for (int frame = 0; frame < 330; ++frame) {
        Frames();
        for (const NavAgent* other : {&south, &sentry}) {
            // The smallest distance over all frames is kept, as an overlap in passing would not
            // show at the end.
            closest = std::min(closest, Distance(north.Owner().Position(), other->Owner().Position()));
        }
    }
    EXPECT_GT(closest, 0.7f);
    EXPECT_THAT(north.Owner().Position(), IsNear(Vec3(0, 0, 8), 0.01f));
    EXPECT_THAT(south.Owner().Position(), IsNear(Vec3(0, 0, -8), 0.01f));
    // Compared exactly: the others must go round it without pushing it at all.
    EXPECT_EQ(sentry.Owner().Position(), Vec3(0, 0, 5));
}

// As a resting point halts a unit the moment that it touches it: one comes to a stand as a walker would, and a second
// halts behind it, with its body inside the first's. Neither backs away from where it was halted: the first steps on,
// and they part before they walk on.
TEST_F(Navigation, AgentsThatHoldTheirGroundGiveWayOnlyOnward) {
    Field();
    // Returns the place where the agent was halted, as it may still move on at speed 0 to make
    // room.
    const auto halt = [](NavAgent& agent) {
        agent.speed = 0;
        agent.holdsGround = true;
        return agent.Owner().Position().z;
    };
    NavAgent& first = Agent({0, 0, -8});
    first.SetDestination({0, 0, 12});
    Wait(1);
    const float firstHalted = halt(first);
    Wait(1);
    EXPECT_GT(first.Owner().Position().z, firstHalted + 0.2f);

    // About 0.45 from the first, nearer than their two radii allow, so they start out overlapping.
    NavAgent& second = Agent(first.Owner().Position() + Vec3(0.2f, 0, -0.4f));
    second.SetDestination({0, 0, 12});
    // These frames set the second walking, so that it is halted with a direction in which onward
    // has a meaning.
    Frames(2);
    const float secondHalted = halt(second);
    const float firstStood = first.Owner().Position().z;
    float secondLeast = secondHalted;
    for (int frame = 0; frame < 120; ++frame) {
        Frames();
        // The least z catches even a brief step back, which the final position could hide.
        secondLeast = std::min(secondLeast, second.Owner().Position().z);
    }
    EXPECT_EQ(secondLeast, secondHalted);
    EXPECT_GT(first.Owner().Position().z, firstStood);
    EXPECT_GE(Distance(first.Owner().Position(), second.Owner().Position()), first.radius + second.radius - 0.01f);

    for (NavAgent* agent : {&first, &second}) {
        agent->holdsGround = false;
        agent->speed = 4;
    }
    Wait(8);
    // They share a goal that one body can fill, so the other has to settle beside it.
    EXPECT_THAT(first.Owner().Position(), IsNear(Vec3(0, 0, 12), 1.5f));
    EXPECT_THAT(second.Owner().Position(), IsNear(Vec3(0, 0, 12), 1.5f));
}

TEST_F(Navigation, ACrowdFromOnePointGetsThroughAGapAndSettlesRoundItsGoal) {
    // The walls leave a gap of 3 at x 0, while start and goal both lie at x -8, so the whole crowd
    // must bend towards it.
    Field({{{-16.5f, 0, 0}, {30, 2}}, {{16.5f, 0, 0}, {30, 2}}});
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 40; ++i) {
        // All 40 start on the very same point, where no direction leads away from a neighbour, and
        // must still come apart.
        crowd.push_back(&Agent({-8, 0, -10}));
        crowd.back()->SetDestination({-8, 0, 12});
    }
    Wait(20);
    for (const NavAgent* agent : crowd) {
        // Most cannot reach the goal itself, so an agent has to count as arrived once the crowd
        // keeps it off.
        EXPECT_EQ(agent->RemainingDistance(), 0);
        EXPECT_THAT(agent->Owner().Position(), IsNear(Vec3(-8, 0, 12), 4.5f));
        const auto overlaps = [&](const NavAgent* other) {
            return Distance(agent->Owner().Position(), other->Owner().Position()) < 0.6f;
        };
        // The count includes the agent itself, at distance 0, so 1 means that no other stands
        // within 0.6.
        EXPECT_EQ(std::ranges::count_if(crowd, overlaps), 1);
    }
}

}  // namespace
}  // namespace Testing
