/*
 * Plays small battles between placed units and checks whom they see, shoot, chase and follow. Each
 * test sets up its units, lets game time run with Wait, Frame or WaitUntil, and then reads states,
 * destinations or event counts. Distances are chosen against the ranges in TestGun, and Tough
 * keeps a target alive for as long as it is shot at. Count returns a reference that goes on
 * counting, so it is taken before the events it should see.
 */
#include "battle/ai/Detectors.h"
#include "battle/ai/SoldierShoot.h"
#include "battle/props/Barricade.h"
#include "battle/props/PropsHealth.h"
#include "engine/render/Renderer.h"
#include "player/projectiles/BulletPool.h"
#include "player/projectiles/Projectiles.h"
#include "support/InfantryTest.h"

namespace Soldiers {
namespace {

using namespace Engine;
using Base::SoldierShoot;
using Testing::IsNear;

class CombatTest : public Testing::InfantryTest {
protected:
    static SoldierShoot& GunOf(const Unit& unit) { return *unit.Owner().Get<SoldierShoot>(); }

    static void Tough(Settings::SoldierStats& stats) { stats.blueMaxHP = stats.redMaxHP = 1000; }

    // Two shots a second, dead straight, to 10 m; it sees 20 m.
    static void TestGun(Settings::SoldierStats& stats) {
        // The stats are copied before they are changed, because the shared pointer may also be
        // held by other units.
        auto gun = std::make_shared<Settings::WeaponStats>(*stats.weapon);
        gun->blueBulletInfo = gun->redBulletInfo = {.FireRate = 2, .VisualRange = 20, .ShootingRange = 10, .Spread = 0};
        stats.weapon = gun;
    }
};

TEST_F(CombatTest, AGunFiresAtOnceAndThenAtItsRateAtWhoeverCameIntoRangeFirst) {
    Unit& gunner = Place("BlueTowerGunner", kZero, TestGun);
    // With the clip's trigger off and the animator disabled, the shots can only come from the
    // gun's own timing.
    GunOf(gunner).animationTriggeredShooting = false;
    gunner.AnimHandler()->Owner().Get<Animator>()->SetEnabled(false);
    Unit& first = Place("RedTutorial", {-8, 0, 0}, Tough);
    const int& hitsOnFirst = Count(first.SoldierEvents().onHit);
    // This frame lets the gunner pick the first target before the nearer one exists.
    game.Frame();
    Unit& nearer = Place("RedTutorial", {3, 0, 0}, Tough);
    const int& hitsOnNearer = Count(nearer.SoldierEvents().onHit);

    game.Wait(2.4f);
    // Two shots a second give hits at about 0, 0.5, 1, 1.5 and 2 s. The sixth would come at 2.5 s,
    // after the wait has ended.
    EXPECT_EQ(hitsOnFirst, 5);
    EXPECT_EQ(hitsOnNearer, 0);
    EXPECT_THAT(gunner.Owner().Forward(), IsNear(-kRight, 0.01f));

    Kill(first);
    game.Wait(1);
    EXPECT_GT(hitsOnNearer, 0);
    EXPECT_THAT(gunner.Owner().Forward(), IsNear(kRight, 0.01f));

    Kill(nearer);
    EXPECT_EQ(gunner.Owner().Forward(), kForward) << "a gunner at a post faces its front again";
}

TEST_F(CombatTest, AClipsEventFiresNothingWithoutATargetAndUnitsShareAPool) {
    Unit& ally = Place("BlueRegular");
    Place("BlueRegular", {3, 0, 0});
    game.Wait(0.5f);
    // Calls what the clip's event would call, with no enemy on the field.
    ally.AnimHandler()->SpawnBullet();
    EXPECT_FALSE(World::Find<Weapons::Projectiles>());
    EXPECT_EQ(World::FindAll<Weapons::BulletPool>().size(), 1u);
}

TEST_F(CombatTest, MissingPartsAreWarnedOfAndFireNothing) {
    SoldierShoot& gun = GunOf(Place("BlueTowerGunner", kZero, [](auto& stats) { stats.weapon = nullptr; }));
    // Without turning as a whole the unit needs a separate rotating part, and none is assigned,
    // which brings the second warning.
    gun.rotateWhole = false;
    Place("RedTutorial", {0, 0, 5});
    game.Wait(0.3f);
    EXPECT_TRUE(game.Logged("WeaponStats not found"));
    EXPECT_TRUE(game.Logged("Rotating Part not assigned"));
    EXPECT_FALSE(World::Find<Weapons::Projectiles>());
}

TEST_F(CombatTest, OnlyEnemiesShootBarricadesAndOnlyWithNobodyAliveInRange) {
    // The barricade at 7 m and the ally at 6 m are both within the 10 m range, so the enemy's
    // choice does not come from reach. Facing right means that it has picked the ally.
    Object& barricade = Instantiate(Templates::Get("Props/Barricade"), {0, 0, 7});
    Unit& ally = Place("BlueTowerGunner", {6, 0, 0}, TestGun);
    Unit& enemy = Place("RedTowerGunner", kZero, TestGun);
    game.Wait(1);
    EXPECT_THAT(GunOf(ally).ActiveBarricades(), testing::IsEmpty());
    EXPECT_THAT(enemy.Owner().Forward(), IsNear(kRight, 0.01f));

    Kill(ally);
    // The damage is raised so that the barricade breaks well within the 3 s limit.
    GunOf(enemy).SetEffectiveDamage(10000);
    ASSERT_PLAYS(game.WaitUntil([&] { return barricade.GetInChildren<Props::Barricade>(true)->IsDestroyed(); }, 3));
    game.Frame();
    EXPECT_FALSE(GunOf(enemy).IsShooting());
}

TEST_F(CombatTest, DeathBlindsAUnitAndAReviveLetsItSeeWhoIsStillThere) {
    Unit& ally = Place("BlueRegular", kZero, TestGun);
    Unit& enemy = Place("RedTutorial", {0, 0, 6}, Tough);
    game.Wait(0.5f);
    Kill(ally);
    game.Frame();
    EXPECT_FALSE(GunOf(ally).IsShooting());

    Events::BattleEvents::ReviveBlueSoldiers();
    game.Wait(0.2f);
    // The enemy never left, so it has to be found anew after the revive, and listed only once.
    EXPECT_THAT(GunOf(ally).ActiveEnemies(), testing::ElementsAre(&enemy));
    EXPECT_EQ(StateOf(ally), "Shoot");
}

// Falling apart switches the model off, so the body misses its gun ceasing fire.
TEST_F(CombatTest, AUnitThatFellApartIsNotRevivedStillShooting) {
    Unit& ally = Place("BlueSkeleton", kZero, TestGun);
    Unit& enemy = Place("RedTutorial", {0, 0, 6}, Tough);
    Place("RedTutorial", {0, 0, 100});  // keeps the battle going
    game.Wait(1.1f);
    ASSERT_EQ(StateOf(ally), "Shoot");
    Kill(ally);
    game.Frame();
    // The enemy dies while the ally is down, so the ally has nothing within its 20 m of sight when
    // it is revived. If it still shoots, that is left over from before its death.
    Kill(enemy);
    game.Wait(1);

    Events::BattleEvents::ReviveBlueSoldiers();
    game.Wait(1);
    EXPECT_FALSE(GunOf(ally).IsShooting());
    EXPECT_NE(StateOf(ally), "Shoot");
}

TEST_F(CombatTest, AHitAlertsEverybodyNearbyUnlessItIsThePlayersOrOnATower) {
    struct Case {
        const char* by;
        float height;
        float neighbourAt;
        int alerts;
    };
    // A neighbour 2 m away is alerted and one 9 m away is not. A victim 4 m up alerts nobody,
    // while one 30 m up does again, so height alone does not silence the alarm. Pairs from earlier
    // cases stay on the field, but each case counts only its own neighbour's alerts.
    const Case cases[] = {
        {Tags::kBlueSoldier, 0, 2, 1}, {Tags::kBlueSoldier, 0, 9, 0},  {Tags::kPlayer, 0, 2, 0},
        {Tags::kBlueSoldier, 4, 2, 0}, {Tags::kBlueSoldier, 30, 2, 1},
    };
    for (const Case& hit : cases) {
        Unit& victim = Place("RedTowerGunner", {0, hit.height, 0});
        Unit& neighbour = Place("RedTowerGunner", {hit.neighbourAt, hit.height, 0});
        const int& alerts = Count(neighbour.SoldierEvents().onNearbyAllyHit);
        game.Frame();
        victim.SoldierEvents().Hit(1, hit.by);
        EXPECT_EQ(alerts, hit.alerts) << hit.by << " at a height of " << hit.height;
    }
}

TEST_F(CombatTest, OnlyAFreeUnitPastTheTutorialChasesWhatItSees) {
    struct Case {
        const char* unit;
        int level;
        bool marching;
        bool chases;
    };
    // A regular soldier chases only when it is not marching, a zombie even on the march, and at
    // level 1 neither does.
    const Case cases[] = {
        {"RedRegular", 2, false, true}, {"RedRegular", 2, true, false}, {"RedRegular", 1, false, false},
        {"Zombie", 2, true, true},      {"Zombie", 1, false, false},
    };
    Place("BlueTowerGunner", kZero, TestGun);
    game.Wait(1.1f);
    for (const Case& sighting : cases) {
        SetLevel(sighting.level);
        // At 19 m the unit starts well outside the gunner's 10 m range, so it is not shot on
        // arrival.
        const Vec3 start{0, 0, 19};
        Unit& unit = sighting.marching ? March(sighting.unit, start, {50, 0, 0}) : Place(sighting.unit, start);
        game.Wait(1.5f);
        EXPECT_EQ(StateOf(unit) == "Chase", sighting.chases) << sighting.unit << " at level " << sighting.level;
        // Removed so that the next case begins with the gunner alone.
        unit.DestroySoldier();
    }
}

TEST_F(CombatTest, AChaseTakesTheNearestEnemyButAHuntPastTheLanesEndIgnoresZ) {
    const Vec3 nearest{40, 0, 0};
    const Vec3 levelInX{1, 0, 90};
    // The order matters: of the two gunners 40 m away, the one at positive x is listed first and
    // wins the tie. The gunner at x 1 is about 90 m away, so a chase by true distance passes it
    // over.
    for (const Vec3 place : {levelInX, nearest, -nearest}) Place("BlueTowerGunner", place);
    game.Wait(1.1f);

    Unit& chaser = Place("RedRegular");
    Unit& hunter = March("RedRegular", {0, 0, -3}, {0, 0, -50});
    chaser.SoldierEvents().NearbyAllyHit();
    game.Frame();
    EXPECT_THAT(chaser.TargetDestination(), IsNear(nearest, 0.71f)) << "of two equally near, the first listed";
    game.Wait(1);
    // Until its end point is passed, the hunter keeps to its march whatever enemies there are.
    EXPECT_EQ(hunter.TargetDestination(), Vec3(0, 0, -50));
    hunter.SoldierEvents().EndPointPassed();
    game.Frame();
    // With z ignored the gaps are 1, 40 and 40 m, so the gunner that is farthest off in truth is
    // now the closest.
    EXPECT_EQ(hunter.TargetDestination(), levelInX);
}

TEST_F(CombatTest, HuntersStandDownWithNobodyLeftAndGoOnAfterARevive) {
    Unit& ally = Place("BlueTowerGunner", {0, 0, 60});
    game.Wait(1.1f);
    Unit& soldier = March("RedRegular", kZero, kRight);
    Unit& zombie = March("Zombie", {5, 0, 0}, {5, 0, 1});
    soldier.SoldierEvents().EndPointPassed();
    game.Wait(3);
    // The only ally falls, which leaves both hunters without a quarry.
    Kill(ally);
    game.Wait(0.5f);
    EXPECT_EQ(StateOf(soldier), "Idle");
    EXPECT_EQ(StateOf(zombie), "Idle");

    Events::BattleEvents::ReviveBlueSoldiers();
    game.Wait(0.5f);
    EXPECT_EQ(StateOf(soldier), "Run");
    EXPECT_EQ(StateOf(zombie), "Chase");
}

TEST_F(CombatTest, AHunterWhoseQuarryHasMovedOnFollowsIt) {
    Unit& ally = Place("BlueTowerGunner", {0, 0, 40});
    game.Wait(1.1f);
    Unit& hunter = March("RedRegular", kZero, kRight);
    hunter.SoldierEvents().EndPointPassed();
    game.Wait(1);
    ASSERT_EQ(hunter.TargetDestination(), PlaceOf(ally));
    // The quarry jumps 150 m sideways while the hunter is under way. The new destination need not
    // come at once, only within the time limit.
    ally.Owner().SetPosition({150, 0, 40});
    ASSERT_PLAYS(game.WaitUntil([&] { return hunter.TargetDestination() == PlaceOf(ally); }, 60));
}

TEST_F(CombatTest, ARestThatEndsInAFightDoesNotSlideTheShooterNorEndItsMarch) {
    Unit& enemy = March("RedRegular", kZero, {0, 0, 60});
    game.Wait(0.5f);
    enemy.SoldierEvents().RestingPointReach(1);
    // The ally appears at 8 m while the enemy rests, so the fight starts before the rest is over.
    Unit& ally = Place("BlueTowerGunner", {8, 0, 0});
    game.Wait(0.5f);
    const Vec3 stand = PlaceOf(enemy);
    // Long enough for the rest to run out in the middle of the fight, which must not set the
    // shooter moving.
    game.Wait(1.5f);
    EXPECT_THAT(PlaceOf(enemy), IsNear(stand, 0.01f));
    Kill(ally);
    game.Wait(1);
    // With the ally gone the march goes on by itself, covering more than 2 m in a second.
    EXPECT_GT(PlaceOf(enemy).z, stand.z + 2);
}

TEST_F(CombatTest, APatrolKeepsToItsPostAndMakesNoTinySteps) {
    const Vec3 post{10, 0, 10};
    Unit& ally = Place("BlueRegular", post);
    ally.patrolDistance = 3;
    for (int walk = 0; walk < 20; ++walk) {
        ASSERT_PLAYS(game.WaitUntil([&] { return StateOf(ally) == "Idle"; }, 10));
        const Vec3 from = PlaceOf(ally);
        ASSERT_PLAYS(game.WaitUntil([&] { return StateOf(ally) != "Idle"; }, 10));
        const Vec3 offset = glm::abs(ally.TargetDestination() - post);
        EXPECT_EQ(StateOf(ally), "Patrol");
        // The limit holds for each axis and is measured from the post, not from the last stop: x
        // and z both stay between 7 and 13. Otherwise the patrol could drift away over the 20
        // walks.
        EXPECT_LE(std::max(offset.x, offset.z), 3);
        // A step is at least 2 m long, less a little for rounding.
        EXPECT_GE(Distance(ally.TargetDestination(), from), 1.99f);
    }
}

TEST_F(CombatTest, AZombieClimbsOutAndStrikesAlliesAndPropsAllRoundButNoZombie) {
    Unit& zombie = Place("Zombie", kZero, Tough);
    const Object& body = zombie.Owner().GetInChildren<Renderer>()->Owner();
    // The victims stand on three sides: the gunner behind, the other red unit to the right and the
    // crate to the left. One strike has to reach the first and the last and spare the second.
    Unit& behind = Place("BlueTowerGunner", {0, 0, -1.4f});
    Unit& other = Place("RedTutorial", {1, 0, 0}, Tough);
    // The gunner's own gun is off, so it cannot interfere with the zombie.
    GunOf(behind).SetEnabled(false);
    Object& crate = World::CreateObject("Crate");
    crate.Add<BoxCollider>(kOne, Vec3(-1, 0.5f, 0));
    const int& propHits = Count(crate.Add<Props::PropsHealth>().onDestroy);
    const int& allyHits = Count(behind.SoldierEvents().onHit);

    game.Wait(0.5f);
    // Half a second in, the zombie is still climbing and its body is on a layer of its own. By its
    // first hit it has changed to the usual one.
    EXPECT_EQ(body.layer, Layers::kZombieClimb);
    ASSERT_PLAYS(game.WaitUntil([&] { return allyHits > 0; }, 3));
    EXPECT_EQ(body.layer, Layers::kZombie);
    EXPECT_EQ(propHits, 1);
    EXPECT_EQ(other.Health().CurrentHP(), other.Health().MaxHP());

    Kill(behind);
    game.Wait(0.2f);
    EXPECT_NE(StateOf(zombie), "Shoot");
}

}  // namespace
}  // namespace Soldiers
