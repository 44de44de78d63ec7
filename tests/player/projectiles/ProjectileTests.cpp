/*
 * Shoots single projectiles at units, props and bare ground and checks damage, feedback, decals,
 * homing and the return to the pool. Fire() launches a shot and leaves the test to wait for it,
 * while FireDownOn() is used where the result is read straight after. The fixture's records of
 * damage and feedback add up within a test, so the order of the shots matters.
 */
#include "engine/render/Renderer.h"
#include "support/RangeTest.h"

namespace Weapons {
namespace {

using namespace Engine;
using Testing::IsNear;

class Projectile : public Testing::RangeTest {
protected:
    static bool ShowsDecal(const Projectiles& shot) { return shot.decalEffect->Get<Renderer>()->IsLive(); }
};

TEST_F(Projectile, PassesThroughItsOwnSideButThePlayerHasNone) {
    const Unit& ally = Stand("BlueRegular", {0, 0, 5});
    const Unit& enemy = Stand("RedRegular", {0, 0, 50});
    // Stands about 1.8 m from the enemy, inside the blast radius of 4, so only its side can spare
    // it.
    const Unit& bystander = Stand("BlueRegular", {1.5f, 0, 49});

    // The blue shot passes the ally at 5 m and hits the enemy at 50 m. The next has no side and
    // stops at the ally, which is why the ally takes exactly 5 and not 8.
    Fire({0, 1, 0}, {0, 1, 1}, {.kind = "BulletBlue", .side = Tags::kBlueSoldier, .damage = 3, .radius = 4});
    Fire({0, 1, 0}, {0, 1, 1}, {.damage = 5});
    game.Wait(1);
    EXPECT_EQ(damageTo[&ally], 5);
    EXPECT_EQ(damageTo[&enemy], 3);
    EXPECT_EQ(damageTo[&bystander], 0);
    ExpectCleanLog();
}

TEST_F(Projectile, OnlyAPlayersMissileOnFiveUnitsIsAMultiKill) {
    for (int i = 0; i < 4; ++i) Stand("RedRegular", {3, 0, 1.2f * static_cast<float>(i) - 2});
    const Shot missile{.kind = "Missile1", .radius = 6};
    FireDownOn(kZero, missile);
    // The fifth unit in the blast cannot be hurt, so it must not count towards the five.
    Stand("RedRegular", {-3, 0, 0}).IsInvulnerable = true;
    FireDownOn(kZero, missile);
    // Now five units can be hurt. The next two shots fail for other reasons: one is no missile,
    // the other belongs to a side.
    Stand("RedRegular", {0, 0, 3});
    FireDownOn(kZero, {.radius = 6});
    FireDownOn(kZero, {.kind = "RocketBlue", .side = Tags::kBlueSoldier, .radius = 6});
    EXPECT_THAT(feedback, testing::IsEmpty());

    FireDownOn(kZero, missile);
    EXPECT_THAT(feedback, testing::ElementsAre(Enums::ShotFeedbackType::MultiKill));
}

TEST_F(Projectile, ScorchesTheGroundWhereItLandsButNotUnderAShotVehicleOrProp) {
    for (const Vec3 from : {Vec3(-9, 6, 0), Vec3(0, 6, 9), Vec3(9, 6, 0)}) {
        Projectiles& shot = Fire(from, kZero, {.kind = "Missile1"});
        game.Wait(0.3f);
        EXPECT_TRUE(ShowsDecal(shot));
        EXPECT_THAT(shot.decalEffect->Position(), IsNear(Flat(shot.Owner().Position()) + kUp * 0.05f, 0.01f));
        shot.DisableGO();
    }

    const Unit& tank = Stand("Tank", {30, 0, 0});
    EXPECT_FALSE(ShowsDecal(FireDownOn({30, 0, 0}, {})));
    // On a vehicle the kind of shot decides: a plain bullet leaves no mark, a missile does. Each
    // deals one point, which makes the 2 below.
    EXPECT_TRUE(ShowsDecal(FireDownOn({30, 0, 0}, {.kind = "Missile1"})));
    EXPECT_EQ(damageTo[&tank], 2);

    Place("GasTankBig", {-30, 0, 0});
    const Projectiles& onProp = FireDownOn({-30, 0, 0}, {});
    // Shows that the shot did strike the prop, since a miss would leave no decal either.
    EXPECT_TRUE(onProp.StopBullet());
    EXPECT_FALSE(ShowsDecal(onProp));
}

TEST_F(Projectile, HomesOnTheLivingOnlyAndOnAnAircraftsModel) {
    Unit& enemy = Stand("RedRegular", {20, 0, 20});
    Unit& helicopter = Stand("Helicopter", {-30, 0, 20});
    // Both shots start level at a height of 9 m and far to the side of their targets, so without
    // homing neither could hit.
    Fire({0, 9, 0}, {0, 9, 1}, {.target = &enemy.Owner()});
    Fire({0, 9, 0}, {0, 9, 1}, {.target = &helicopter.Owner()});
    game.Wait(1);
    EXPECT_EQ(damageTo[&enemy], 1);
    EXPECT_EQ(damageTo[&helicopter], 1);

    const Object& inFlight = Fire({0, 9, -40}, {0, 9, 0}, {.target = &enemy.Owner()}).Owner();
    game.Wait(0.1f);
    const Vec3 heading = inFlight.Forward();
    enemy.SoldierEvents().Hit(1000, Tags::kBlueSoldier);
    // The body is moved away so that a shot still homing on it would visibly turn.
    enemy.Owner().SetPosition({-50, 0, 0});
    const Object& late = Fire({0, 9, 0}, {0, 9, 1}, {.target = &enemy.Owner()}).Owner();
    game.Wait(0.2f);
    EXPECT_THAT(inFlight.Forward(), IsNear(heading, 0.001f));
    EXPECT_THAT(late.Forward(), IsNear(kForward, 0.001f));
}

TEST_F(Projectile, AGrenadeArcsOverCoverOntoWhereItsTargetStood) {
    Place("Barricade", {0, 0, 6});
    Object& spot = World::CreateObject("Spot");
    spot.SetPosition({0, 0, 12});
    const Projectiles& grenade =
        Fire(kUp, {0, 1, 1}, {.kind = "GrenadeRed", .side = Tags::kRedSoldier, .target = &spot});
    // The target leaves after the throw, and the grenade must still come down at z = 12, past the
    // barricade at z = 6.
    spot.SetPosition({9, 0, 0});
    game.Wait(1.2f);
    EXPECT_TRUE(grenade.StopBullet());
    EXPECT_THAT(grenade.Owner().Position(), IsNear(Vec3(0, 0, 12), 0.6f));
}

TEST_F(Projectile, ReturnsToItsPoolInRealTimeAndNoOldTimerEndsItsNextFlight) {
    BulletPool& pool = PoolOf("MachineGun1");
    // At a tenth of the speed a lifetime counted in game time would last ten times as long, and
    // the shot would still be active at the second check.
    Time::SetScale(0.1f);
    Projectiles& first = Fire({0, 5, 0}, {0, 6, 0}, {});
    game.Wait(first.lifeTime - 0.1f);
    EXPECT_EQ(pool.ActiveCount(), 1);
    game.Wait(0.2f);
    EXPECT_EQ(pool.InactiveCount(), 1);

    // It lands just before its lifetime runs out, so that the impact's timer is still pending then.
    Time::SetScale(1);
    // The height allows 60 m for each second of flight, which puts the landing 0.2 seconds before
    // the lifetime ends.
    Fire({0, (first.lifeTime - 0.2f) * 60, 0}, kZero, {});
    game.Wait(first.lifeTime - 0.1f);
    ASSERT_TRUE(first.StopBullet());
    game.Wait(0.2f);

    // The pool must hand out the same object again, or the checks below would say nothing about
    // timers left from its earlier flight.
    ASSERT_EQ(&Fire({0, 5, 0}, {0, 6, 0}, {}), &first);
    game.Wait(first.lifeTime - 0.1f);
    EXPECT_TRUE(first.IsLive());
    EXPECT_TRUE(first.BulletEffect()->ActiveSelf());
    EXPECT_GT(first.Owner().Position().y, 100);
}

TEST_F(Projectile, APoolWithoutATemplateSaysSo) {
    EXPECT_EQ(World::CreateObject("Pool").Add<BulletPool>().Launch(kZero, {}), nullptr);
    EXPECT_TRUE(game.Logged("ProjectilesPrefab not found"));
}

}  // namespace
}  // namespace Weapons
