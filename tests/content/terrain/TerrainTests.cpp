/*
 * Builds terrain from a plan in a running game and compares the ground that results with what the
 * plan promises. Each test changes the shared plan first and then calls Load, which builds a fresh
 * scene from it; later changes have no effect until the next Load. GroundHeight then probes the
 * finished ground with rays, and other tests send walkers, stones and props over it or measure the
 * draw list. One test sets the probes against Landform and IsDry, which answer from the plan
 * alone, so both views of the water must agree.
 */
#include "content/terrain/Footing.h"
#include "content/terrain/Landform.h"
#include "content/terrain/Terrain.h"
#include "core/Tags.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/GameTest.h"

namespace Content {
namespace {

using namespace Engine;

// A river runs along x at z = 20, and a road crosses it along z at x = 0.
class TerrainTest : public Testing::GameTest {
protected:
    // The scene's builder holds the plan and the clearings by reference, so the scene has to be
    // built before this returns, while the clearings still exist. The environment is added on top
    // after that: loading it first would lose it, as the terrain is loaded in Single mode and
    // replaces what was there.
    void Load(const std::vector<Clearing>& clearings = {}, const std::string& environment = "Noon") {
        // The counter gives every load a name of its own, so a test can load several times without
        // registering a scene twice.
        const std::string name = "Terrain" + std::to_string(_loads++);
        World::RegisterScene(name, [&](Object& scene) {
            BuildTerrain(scene, plan, {{.points = {{0, 0, 0}, {0, 0, 50}}}}, clearings);
            eye = scene.AddChild("Eye").Add<Camera>();
        });
        World::LoadScene(name, LoadMode::Single);
        game.Wait(0.1f);
        World::LoadScene(environment, LoadMode::Additive);
        game.Wait(0.1f);
    }

    // The ray starts at y = 5 and reaches down to y = -15. If it finds nothing, or first meets
    // something without the ground tag, the result is -100, which fails both the checks for dry
    // ground near 0 and those for a river bed above -5.
    static float GroundHeight(float x, float z) {
        const auto hit = Physics::Raycast({{x, 5, z}, -kUp}, 20, Layers::kGround);
        return hit && hit->collider->Owner().HasTag(Tags::kGround) ? hit->point.y : -100;
    }

    TerrainPlan plan{.base = BasePlan{}, .waters = {{.points = {{-40, 20}, {40, 20}}, .width = 10}}};
    Ref<Camera> eye;

private:
    int _loads = 0;
};

TEST_F(TerrainTest, GroundIsSolidOnLandAndBridgesAndSunkUnderWater) {
    plan.waters.push_back({WaterKind::Sea, {{-50, -10}, {-50, 10}}});
    Load();
    for (const Vec2 dry : {Vec2(0, 0), Vec2(30, 40), Vec2(0, 20), Vec2(200, -200)}) {
        EXPECT_NEAR(GroundHeight(dry.x, dry.y), 0, 0.01f) << dry.x << ", " << dry.y;
    }
    // The river's points end at x = 40 and the sea's at z = -10, yet (70, 20) and (-60, -60) must
    // be wet: both waters go on past their last points.
    for (const Vec2 wet : {Vec2(12, 20), Vec2(70, 20), Vec2(-60, -60)}) {
        EXPECT_THAT(GroundHeight(wet.x, wet.y), testing::AllOf(testing::Lt(kWaterLevel), testing::Gt(-5)));
    }

    Load({{{0, 0, 20}, 6}});
    EXPECT_LT(GroundHeight(0, 20), kWaterLevel) << "a clearing leaves the crossing to the level's own bridge";
    ExpectCleanLog();
}

// A level's plan is checked for where its walkers stand before anything is built.
TEST_F(TerrainTest, WhatThePlanCallsDryIsWhereTheGroundHolds) {
    plan.waters.push_back({WaterKind::Sea, {{-50, -10}, {-50, 10}}});
    plan.waters.push_back({WaterKind::Lake, {{40, -40}}, 20});
    plan.waters.push_back({WaterKind::Lake, {{60, 79}}, 12});  // a pond on the field's edge
    Load();
    const Landform waters = Landform::WatersOf(plan);
    int wet = 0;
    for (float x = -77.63f; x < 78; x += 1.7f) {
        for (float z = -77.63f; z < 78; z += 1.7f) {
            // A bridge is solid ground above water, so here the probe and the plan rightly differ.
            if (std::abs(x) < 8 && std::abs(z - 20) < 10) continue;  // on or by the road's bridge
            const bool ground = std::abs(GroundHeight(x, z)) < 0.01f;
            ASSERT_EQ(IsDry(waters, {x, z}), ground) << x << ", " << z;
            wet += ground ? 0 : 1;
        }
    }
    // Without enough wet samples the comparison would prove little, as a plan without water agrees
    // with flat ground everywhere.
    EXPECT_GT(wet, 1000);
    // Beyond the field, out to as far as a walker may go, the river and the sea go on and widen, and the land past the
    // pond is dry; there the ground is laid in cells of 8 m.
    int wetBeyond = 0;
    for (float x = -219.37f; x < 220; x += 5.3f) {
        for (float z = -219.37f; z < 220; z += 5.3f) {
            if (std::max(std::abs(x), std::abs(z)) < 80) continue;
            const bool ground = std::abs(GroundHeight(x, z)) < 0.01f;
            ASSERT_EQ(IsDry(waters, {x, z}), ground) << x << ", " << z;
            const float shore = waters.ShoreDistance({x, z});
            // The distance is positive on land and negative in water. Within one cell of the shore
            // the coarse ground may stray from the exact line, so there only IsDry has to match
            // it; farther off the sign must match too.
            if (std::abs(shore) > 8) {
                ASSERT_EQ(ground, shore > 0) << x << ", " << z;
            }
            wetBeyond += ground ? 0 : 1;
        }
    }
    EXPECT_GT(wetBeyond, 1000);
    for (const Vec2 far : {Vec2(150, 20), Vec2(-150, 150), Vec2(190, -190)}) {
        EXPECT_EQ(IsDry(waters, far), std::abs(GroundHeight(far.x, far.y)) < 0.01f) << far.x << ", " << far.y;
    }
}

TEST_F(TerrainTest, WalkersCrossTheRiverByTheBridge) {
    Load();
    // Start and goal face each other across the river at x = 14, so the straight way leads through
    // the water and the walker must go round by x = 0.
    auto& walker = World::SpawnRoot().AddChild("Walker", {14, 0, 30}).Add<NavAgent>();
    walker.SetDestination({14, 0, 10});
    for (int step = 0; step < 200; ++step) {
        game.Wait(0.1f);
        const Vec3 at = walker.Owner().Position();
        // Checked every 0.1 s for 20 s, so a short cut through the water is caught on the way and
        // not just at the goal.
        ASSERT_NEAR(GroundHeight(at.x, at.z), 0, 0.01f) << "at " << at.x << ", " << at.z;
    }
    EXPECT_LT(Distance(walker.Owner().Position(), {14, 0, 10}), 2);
}

TEST_F(TerrainTest, WhatFallsIntoWaterSplashesAndTheSplashGoesAway) {
    Load();
    const Object& water = *World::FindObject("Water");
    Object& stone = World::SpawnRoot().AddChild("Stone", {12, 3, 20});
    stone.Add<SweptSphere>();
    // The stone jumps from above the water to below it between two frames. The splash must
    // therefore come from the path it swept, and appear at the water level, not at the stone's
    // depth.
    stone.SetPosition({12, -0.8f, 20});
    game.Frame();
    ASSERT_EQ(water.Children().size(), 1u);
    EXPECT_LT(Distance(water.Children().front()->Position(), {12, kWaterLevel, 20}), 0.5f);
    game.Wait(5);
    EXPECT_TRUE(water.Children().empty());
}

TEST_F(TerrainTest, NoPropSplashesOnDryLand) {
    Load();
    for (const char* prop : {"Props/LandMine", "Props/ExplosiveBarrel", "Props/GasTankBig", "Props/Barricade"}) {
        Object& placed = Instantiate(Templates::Get(prop), {20, 0, 0}, {});
        game.Wait(0.1f);
        ASSERT_TRUE(World::FindObject("Water")->Children().empty()) << prop;
        // Removed before the next round, so that each prop is tested alone on the same spot.
        placed.Destroy();
    }
}

TEST_F(TerrainTest, SceneryKeepsOffRoutesAndClearingsAndWithinItsShareOfTheFrame) {
    constexpr int kTriangleShare = 30000;
    const Clearing clearing{{-25, 0, -5}, 10};
    plan.rows = {{"Fence", {-20, 34}, {20, 34}}};
    plan.clusters = {{{"Oak"}, {0, 40}, 12, 30}};
    for (const Theme theme : {Theme::Farmland, Theme::Desert, Theme::Snow}) {
        plan.theme = theme;
        Load({clearing});
        const auto scenery = World::FindObject("Scenery")->Children();
        EXPECT_GT(scenery.size(), 300u);
        for (const Object* thing : scenery) {
            const Vec3 at = thing->Position();
            // Leaves the route from z = 0 to z = 50 free for 2.5 m to each side. Only things at
            // height 0 are held to this.
            EXPECT_FALSE(std::abs(at.x) < 2.5f && at.z > 0 && at.z < 50 && at.y == 0) << thing->name;
            EXPECT_GT(Distance(at, clearing.center), clearing.radius) << thing->name;
        }
        eye->fieldOfView = 50;
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            // Turning the offset by the same yaw as the camera keeps it 60 m back and 50 m up,
            // looking towards the middle from four sides.
            eye->Owner().SetPosition(Euler(0, yaw, 0) * Vec3(0, 50, -60));
            eye->Owner().SetEulerAngles({28, yaw, 0});
            EXPECT_LT(BuildDrawList().Stats().triangles, kTriangleShare);
        }
    }
}

TEST_F(TerrainTest, EveryEnvironmentLeavesDayBrightAndNightDark) {
    for (const char* environment : {"Morning", "Noon", "Evening", "Overcast"}) {
        for (const bool night : {true, false}) {
            plan.night = night;
            Load({}, environment);
            const DrawList& list = BuildDrawList();
            // The normal of level ground points straight up, so the share of sunlight it receives
            // is the y of the direction to the sun. Green stands in for brightness.
            const float onLevelGround = list.lighting.ambientSky.g + list.sunColor.g * list.toSun.y;
            EXPECT_NEAR(onLevelGround, night ? 0.42f : 1, 0.12f) << environment;
        }
    }
    ExpectCleanLog();
}

TEST_F(TerrainTest, UnsoundEntriesOfAPlanAreReportedAndLeftOut) {
    Assets().Provide("Plan", R"({
        "theme": "Snow",
        "waters": [{"kind": "River", "points": [[1, 1]]}, {"kind": "Lake", "points": [[30, 0]]}],
        "landmarks": [{"model": "Castle", "at": [5, 5]}, {"model": "Cabin", "at": [15, 5]}],
        "rows": [{"model": "Fence", "from": [9, 9], "to": [9, 9], "spacing": 0}]})");
    plan = *LoadAsset<TerrainPlan>("Plan");
    // One problem each for the river with a single point, the unknown model and the row without
    // length or spacing. A lake may have a single point, so it stays and is probed below.
    EXPECT_EQ(Assets().Problems().size(), 3u);
    EXPECT_EQ(plan.waters.size(), 1u);
    EXPECT_EQ(plan.landmarks.size(), 1u);
    Load();
    EXPECT_LT(GroundHeight(30, 0), kWaterLevel);
}

}  // namespace
}  // namespace Content
