/*
 * Puts single soldiers through placement, marching, death, revival, escape and victory, and checks
 * what each leaves behind in state, position and events. A test places a unit or sends it on a
 * march, steps the game with Wait or Frame, and only then looks, since fades, rests and jumps take
 * game time. Count hands back a live counter, which is why the tests keep it by reference and read
 * it again after a step.
 */
#include "battle/spawning/EscapeHelicopter.h"
#include "battle/units/SoldierIndicators.h"
#include "core/events/LevelEvents.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "support/InfantryTest.h"

namespace Soldiers {
namespace {

using namespace Engine;
using Events::BattleEvents;
using Testing::IsNear;

class SoldierTest : public Testing::InfantryTest {
protected:
    static Object& TorsoOf(const Unit& unit) { return *unit.Owner().FindChild("Torso"); }
};

TEST_F(SoldierTest, APlacedUnitAnnouncesItselfAfterARealSecondAndAReleasedOneDoesNot) {
    March("RedRegular", {100, 0, 0}, {100, 0, 50});
    const int& announced = Count(BattleEvents::onSoldierSpawnEvent);
    Place("BlueRegular");
    // With the scale at 0 scaled time stands still, so the announcement can come only from a delay
    // counted in unscaled time: not yet at 0.9 s, but there at 2.9 s. The count stays at 1
    // although a marching enemy is in play too.
    Time::SetScale(0);
    game.Wait(0.9f);
    EXPECT_EQ(announced, 0);
    game.Wait(2);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(controller.BlueSoldiers().size(), 1u);
}

TEST_F(SoldierTest, AUnitWithoutStatsIsALoggedError) {
    Instantiate(Templates::Get("RedRegular"), nullptr, [](Object& root) { root.Get<Unit>()->stats = nullptr; });
    game.Wait(0.5f);
    EXPECT_TRUE(game.Logged("RedRegular has no stats"));
}

TEST_F(SoldierTest, SpeedComesFromTheSideAndIsDrawnAnewForARandomEnemy) {
    // The ally ignores the random range even though it is switched on: 5 * 2 = 10. The enemy draws
    // between 1 and 2 on each call and multiplies by 2, giving 2 to 4, which is what 3 within 1
    // allows.
    const auto speeds = [](Settings::SoldierStats& stats) {
        stats.blueMoveSpeed = 5;
        stats.enableRandomSpeed = true;
        stats.randomSpeed = {1, 2};
    };
    Unit& ally = Place("BlueRegular", kZero, speeds);
    ally.SetEffectiveSpeed(2);
    EXPECT_EQ(ally.Agent().speed, 10);

    Unit& enemy = Place("RedRegular", kZero, speeds);
    enemy.SetEffectiveSpeed(2);
    const float first = enemy.EffectiveSpeed();
    enemy.SetEffectiveSpeed(2);
    EXPECT_NEAR(first, 3, 1);
    EXPECT_NE(enemy.EffectiveSpeed(), first);
}

TEST_F(SoldierTest, ADeadEnemyIsReportedOnceThenFadesAndIsHandedOver) {
    Unit& enemy = Place("RedRegular", kZero, [](Settings::SoldierStats& stats) {
        stats.fadeDelay = 7;
        stats.fadeDuration = 2;
    });
    const int& deaths = Count(BattleEvents::onSoldierDieEvent);
    const int& handedOver = Count(BattleEvents::onSoldierDisableEvent);
    const Material& material = TorsoOf(enemy).Get<Renderer>()->material;
    game.Frame();
    Kill(enemy);
    // A second death, a revival meant for allies and a new destination must all leave the body as
    // it was; deaths would be 2 if Die reported again.
    enemy.Health().Die();
    BattleEvents::ReviveBlueSoldiers();
    enemy.SetDestination(kOne);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(enemy.TargetDestination(), kZero);
    EXPECT_FALSE(enemy.hitCollision->ActiveSelf());

    // The delay of 7 s still holds at 6.9 s. Delay and fade end at 9 s, so at 9.4 s the body is
    // transparent, and the handover follows before 9.6 s.
    game.Wait(6.9f);
    EXPECT_EQ(material.color.a, 1);
    game.Wait(2.5f);
    EXPECT_EQ(material.color.a, 0);
    EXPECT_EQ(handedOver, 0);
    game.Wait(0.2f);
    EXPECT_EQ(handedOver, 1);
    EXPECT_FALSE(enemy.Owner().ActiveSelf());
}

TEST_F(SoldierTest, OnlyTheLastImpactThrowsTheRagdoll) {
    const auto highestFlight = [&](float firstForce, float lastForce) {
        Unit& enemy = Place("RedRegular");
        game.Frame();
        // Both runs deal the same two forces in opposite order. If impacts added up, or the first
        // one counted, the two heights could not fall as expected below.
        enemy.SoldierEvents().Impact(ground, firstForce, 4, 2);
        enemy.SoldierEvents().Impact(ground, lastForce, 4, 2);
        Kill(enemy);
        float highest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            game.Frame();
            highest = std::max(highest, TorsoOf(enemy).Position().y);
        }
        EXPECT_LT(enemy.Owner().FindChild("Head")->Position().y, 0.8f) << "a dead body does not stay on its feet";
        return highest;
    };
    EXPECT_GT(highestFlight(0, 400), 2);
    EXPECT_LT(highestFlight(400, 0), 1.5f);
}

TEST_F(SoldierTest, ARevivedAllyStandsUpAndResumesItsMarchOnlyOnAMission) {
    March("RedRegular", {100, 0, 0}, {100, 0, 50});  // or the level would be won
    for (const auto mission : {Enums::MissionType::Defense, Enums::MissionType::Escape}) {
        controller.missionType = mission;
        Unit& ally = March("BlueRegular", kZero, {0, 0, 60});
        game.Wait(1);
        const Vec3 fellAt = PlaceOf(ally);
        Kill(ally);
        game.Wait(2);

        BattleEvents::ReviveBlueSoldiers();
        game.Wait(1.9f);
        EXPECT_EQ(StateOf(ally), "Idle");
        EXPECT_GT(TorsoOf(ally).Up().y, 0.95f);
        EXPECT_THAT(Flat(TorsoOf(ally).Position()), IsNear(fellAt, 0.1f));
        EXPECT_EQ(Physics::AwakeBodyCount(), 0);
        EXPECT_THAT(controller.BlueSoldiers(), testing::ElementsAre(&ally));

        game.Wait(2);
        // One line for both missions: the right side is true for Escape, where the ally must have
        // gone over 3 m, and false for Defense, where it must not.
        EXPECT_EQ(PlaceOf(ally).z > fellAt.z + 3, mission == Enums::MissionType::Escape);
        // Taken out of play so that the next round finds only its own ally in BlueSoldiers.
        Kill(ally);
        ally.DestroySoldier();
    }
}

TEST_F(SoldierTest, ARevivedTowerGunnerStaysOnItsTower) {
    Unit& gunner = Place("BlueTowerGunner", {0, 4, 0});
    game.Frame();
    Kill(gunner);
    BattleEvents::ReviveBlueSoldiers();
    game.Wait(5);
    EXPECT_FALSE(gunner.Agent().Enabled());
    EXPECT_EQ(PlaceOf(gunner), Vec3(0, 4, 0));
}

TEST_F(SoldierTest, ARestHaltsTheMarchForItsTime) {
    Unit& enemy = March("RedRegular", kZero, {0, 0, 60});
    game.Wait(1);
    enemy.SoldierEvents().RestingPointReach(2);
    game.Wait(0.4f);  // in which it comes to a stand
    const Vec3 stop = PlaceOf(enemy);
    // The rest lasts 2 s: 0.4 + 1.5 = 1.9 s is still inside it, while 3 s leaves about one second
    // of marching.
    game.Wait(1.5f);
    EXPECT_EQ(StateOf(enemy), "Idle");
    EXPECT_THAT(PlaceOf(enemy), IsNear(stop, 0.1f));
    game.Wait(1.1f);
    EXPECT_GT(PlaceOf(enemy).z, stop.z + 2);
}

TEST_F(SoldierTest, LosingTheGroundKillsOnlyThoseWhoHaveBeenSentSomewhere) {
    Unit& walker = March("RedRegular", kZero, {0, 0, 60});
    // Placed without a destination, so the missing ground must not kill it, unlike the two
    // marchers.
    Unit& passenger = Place("RedPassenger", {5, 0, 0});
    Unit& ally = March("BlueRegular", {100, 0, 0}, {100, 0, 60});
    game.Wait(0.5f);
    ground.SetActive(false);
    game.Frame();
    EXPECT_TRUE(walker.IsDead() && ally.IsDead());
    EXPECT_TRUE(game.Logged("RedRegular died because it did not detect any ground"));

    BattleEvents::ReviveBlueSoldiers();
    game.Wait(3.1f);
    EXPECT_FALSE(walker.Owner().ActiveSelf());
    EXPECT_FALSE(passenger.IsDead());
    EXPECT_TRUE(ally.Owner().ActiveSelf()) << "a revived ally that is switched off could never be beaten";
}

TEST_F(SoldierTest, AnEscapingAllyIsSafeAtOnceAndReportsWhenAboard) {
    Object& hull = World::CreateObject("Helicopter");
    auto& helicopter = hull.Add<Spawner::EscapeHelicopter>();
    helicopter.entryPoint = hull.AddChild("Door", {0, 3, 5});
    helicopter.midPoint = hull.AddChild("Cabin", {0, 3, 6});
    const int& escaped = Count(BattleEvents::onSoldierEscapeEvent);
    Unit& ally = March("BlueRegular", kZero, {0, 0, 5});
    game.Wait(0.5f);

    ally.SoldierEvents().Escape(helicopter);
    EXPECT_TRUE(ally.IsInvulnerable && ally.Escaped());
    game.Wait(0.5f);
    ally.SoldierEvents().Escape(helicopter);  // one jump is enough
    // Nothing is reported 1.1 s after the first jump order; at 2.1 s there is exactly one report,
    // although the order came twice.
    game.Wait(0.6f);
    EXPECT_EQ(escaped, 0);
    game.Wait(1);
    EXPECT_EQ(escaped, 1);

    // The cabin at (0, 3, 6) goes up by 10 with the hull, so an ally found at (0, 13, 6) is being
    // carried along.
    hull.SetPosition({0, 10, 0});
    game.Frame();
    EXPECT_THAT(PlaceOf(ally), IsNear(Vec3(0, 13, 6), 0.01f));
    EXPECT_EQ(StateOf(ally), "Idle");
    EXPECT_FALSE(ally.IsDead());
}

TEST_F(SoldierTest, TheLivingDanceAndOnlyTheVictimShowsFriendlyFire) {
    Unit& victim = Place("BlueRegular");
    Unit& survivor = Place("BlueRegular", {5, 0, 0});
    const auto markerOf = [](Unit& unit) { return unit.Owner().GetInChildren<CanvasGroup>()->alpha; };
    game.Wait(1.5f);
    Kill(victim, Tags::kPlayer);
    EXPECT_EQ(markerOf(victim), 1);
    EXPECT_EQ(markerOf(survivor), 0);

    Events::LevelEvents::LevelCompleted();
    game.Wait(6);
    EXPECT_EQ(markerOf(victim), 0);
    EXPECT_EQ(StateOf(survivor), "Dance");
    EXPECT_NE(StateOf(victim), "Dance");
}

}  // namespace
}  // namespace Soldiers
