/*
 * Damages props with direct hits, bullets and missiles, and checks what they do to themselves and
 * to whoever stands near. A test places a prop, stands units at chosen distances, fires or calls
 * Hit, and then reads damageTo, feedback or the prop's own state. The distances carry much of the
 * meaning: they decide which blast can reach whom, so moving a unit or a prop can change what a
 * test proves.
 */
#include "battle/props/Barricade.h"
#include "battle/props/BreakableObject.h"
#include "battle/props/Explosion.h"
#include "battle/props/Explosive.h"
#include "battle/props/PropsHealth.h"
#include "battle/vehicles/VehicleExplode.h"
#include "core/events/BattleEvents.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/RangeTest.h"

namespace Props {
namespace {

using namespace Engine;
using Enums::ShotFeedbackType;
using Prop = Testing::RangeTest;

TEST_F(Prop, ReportsEveryHitUntilItsHitPointsRunOut) {
    PropsHealth& tank = *Place("GasTankSmall", kZero).Get<PropsHealth>();
    const int& reports = Count(tank.onDestroy);
    // One short of the maximum leaves the tank standing but is reported all the same. The next hit
    // destroys it and is the second report; the third finds it destroyed and adds none.
    tank.Hit(tank.maxHP - 1);
    EXPECT_FALSE(tank.IsDestroyed());
    tank.Hit(1);
    tank.Hit(1);
    EXPECT_TRUE(tank.IsDestroyed());
    EXPECT_EQ(reports, 2);

    game.Wait(0.3f);
    EXPECT_THAT(Physics::OverlapSphere(kZero, 20), testing::ElementsAre(ground.Get<Collider>()));
}

TEST_F(Prop, AGasTankSetsOffItsNeighbourAndSparesNobody) {
    // The ally stands 4 from the first tank and the enemy 4 from the second, each 10 from the
    // other tank. Each takes exactly one blast, so the enemy's damage shows that the second tank
    // went off too. The distant tank is 14 from the second and stays whole.
    Place("GasTankSmall", kZero);
    const Object& second = Place("GasTankSmall", {6, 0, 0});
    const Object& distant = Place("GasTankSmall", {20, 0, 0});
    Unit& ally = Stand("BlueRegular", {-4, 0, 0});
    ally.IsInvulnerable = true;
    const Unit& enemy = Stand("RedRegular", {10, 0, 0});

    FireDownOn(kZero, {.damage = 100});
    game.Wait(0.3f);
    const int blast = second.Get<Explosion>()->damage;
    EXPECT_EQ(damageTo[&ally], blast);
    EXPECT_EQ(damageTo[&enemy], blast);
    EXPECT_FALSE(distant.Get<PropsHealth>()->IsDestroyed());
    EXPECT_THAT(feedback, testing::ElementsAre(ShotFeedbackType::ExplosionKill)) << "the ally does not count";
    ExpectCleanLog();
}

TEST_F(Prop, OneThatLooksLikeAVehicleBlowsUpLikeOne) {
    const Object& lorry = Assemble("Lorry", [](Object& prop) {
        prop.Add<PropsHealth>();
        prop.Add<Soldiers::Vehicles::VehicleExplode>().explosionRadius = 4;
    });
    const Unit& enemy = Stand("RedRegular", {3, 0, 0});
    // The enemy at 3 is inside the radius of 4. This prop has no Explosion of its own, so the
    // damage has to come from VehicleExplode.
    lorry.Get<PropsHealth>()->Hit(1000);
    game.Wait(0.2f);
    EXPECT_EQ(damageTo[&enemy], 100);
}

TEST_F(Prop, AMineGoesOffOnceUnderEitherSideAndNotForTheirSenses) {
    const Object& mine = Place("LandMine", kZero);
    Unit& ally = Stand("BlueRegular", {0, 0, 3});
    Unit& enemy = Stand("RedRegular", {0, 0, -3});
    // Neither a bullet nor units standing 3 away may set the mine off; its default models are
    // still showing afterwards.
    FireDownOn(kZero, {});
    EXPECT_TRUE(mine.Get<PropsExplosion>()->defaultModels->ActiveSelf());

    ally.Owner().SetPosition({0, 0, 0.6f});
    enemy.Owner().SetPosition({0, 0, -0.6f});
    game.Wait(1);
    // Both units step onto the mine, yet each takes the damage of a single blast, so the second
    // contact did not set it off again.
    EXPECT_EQ(damageTo[&ally], mine.Get<Explosion>()->damage);
    EXPECT_EQ(damageTo[&enemy], mine.Get<Explosion>()->damage);
}

TEST_F(Prop, ABarricadeScattersOnlyItsOwnPiecesAndSaysThatItIsGone) {
    Barricade& barricade = *Place("Barricade", kZero).Get<Barricade>();
    // The crate is a loose body close to the barricade. It may shift by no more than 0.05 while
    // the barricade's own piece ends up more than 3 from the origin.
    Object& crate = World::SpawnRoot().AddChild("Crate", {3.5f, 0.5f, 0});
    crate.Add<BoxCollider>();
    crate.Add<Rigidbody>();
    const int& gone = Count(Events::BattleEvents::onBarricadeDestroy);

    barricade.Owner().Get<PropsHealth>()->Hit(1000);
    EXPECT_TRUE(barricade.IsDestroyed());
    game.Wait(2);
    EXPECT_EQ(gone, 1);
    EXPECT_THAT(crate.Position(), Testing::IsNear(Vec3(3.5f, 0.5f, 0), 0.05f));
    EXPECT_GT(Length(barricade.destroyedModel->Children().front()->Position()), 3);
}

TEST_F(Prop, AnExplosiveSwallowsThePlayersBulletsUntilItBlowsUp) {
    Object& barrel = Instantiate(Templates::Get("Props/ExplosiveBarrel"));
    auto& explosive = *barrel.Get<Explosives::Explosive>();
    explosive.health = 100;
    const Unit& enemy = Stand("RedRegular", {3, 0, 0});
    std::string shakes;
    Hear(Events::BattleEvents::onCameraShakeWeakEvent, [&] { shakes += "weak"; });
    Hear(Events::BattleEvents::onCameraShakeMediumEvent, [&] { shakes += "medium"; });

    // With 100 health, the red soldier's 500 would blow the barrel up at once if it counted. The
    // player's first 60 leaves it whole, and the second brings the total to 120.
    FireDownOn(kZero, {.kind = "BulletRed", .side = Tags::kRedSoldier, .damage = 500});
    EXPECT_FALSE(FireDownOn(kZero, {.damage = 60}).IsLive());
    EXPECT_EQ(damageTo[&enemy], 0);
    FireDownOn(kZero, {.damage = 60});
    // A second Explode must neither hurt the enemy again nor shake the camera again, and the
    // Strong shake raises neither of the two events heard here.
    explosive.Explode();
    explosive.ShakeCamera(Explosives::Explosive::CameraShakeIntensity::Strong);
    EXPECT_EQ(damageTo[&enemy], explosive.damage);
    EXPECT_EQ(shakes, "weak");
    EXPECT_GT(explosive.deformedModel->Owner().Position().y, 1);

    game.Wait(5);
    EXPECT_EQ(PoolOf("MachineGun1").InactiveCount(), 0);
}

TEST_F(Prop, BulletsStopAtAHouseAndAMissileBringsItDown) {
    const Object& house = Place("House", kZero);
    EXPECT_EQ(house.layer, Layers::kDestructible);
    EXPECT_GT(FireDownOn(kZero, {.damage = 1000}).Owner().Position().y, 3);
    EXPECT_FALSE(house.Get<Structure>()->HasCollapsed());

    FireDownOn(kZero, {.kind = "Missile1"});
    EXPECT_TRUE(house.Get<Structure>()->HasCollapsed());
    game.Wait(12);
    EXPECT_EQ(DestructionManager::LooseFragmentCount(), 0);
    ExpectCleanLog();
}

TEST_F(Prop, ABridgeCarriesWalkersAndItsFallKillsThem) {
    // With the ground lowered, the bridge is what holds the walker up. The missiles land at z -5,
    // away from its walk between z 7 and z 4, and it has to be alive before each shot, so its
    // death comes from the fall.
    ground.SetPosition({0, -1.4f, 0});
    const Object& bridge = Place("Bridge", kZero);
    Unit& walker = Stand("RedRegular", {0, 0, 7});
    walker.SetDestination({0, 0, 4});
    while (!bridge.Get<Structure>()->HasCollapsed()) {
        ASSERT_FALSE(walker.IsDead());
        ASSERT_TRUE(FireDownOn({0, 0, -5}, {.kind = "Missile1"}).StopBullet());
        ASSERT_LT(Time::Now(), 5);
    }
    EXPECT_TRUE(walker.IsDead());
    EXPECT_TRUE(game.Logged("died because it did not detect any ground"));
}

TEST_F(Prop, BreakableSceneryTakesTheReferencesSettingsOnceUnlessRefreshed) {
    Object& wall = Assemble("Wall", [](Object& object) {
        object.Add<BoxCollider>();
        object.Add<Rigidbody>();
        object.Add<BreakableObject>();
    });
    game.Frame();
    EXPECT_TRUE(game.Logged("Wall is now a Breakable Object!"));
    EXPECT_EQ(wall.Get<Collider>(), nullptr);
    EXPECT_TRUE(wall.Get<Rigidbody>()->IsKinematic());

    auto& breakable = *wall.Get<BreakableObject>();
    // 99 is a marker: it survives InitComponents, which leaves a finished setup alone, and gives
    // way to the saved strength when RefreshSetup copies the settings again.
    const float strength = std::exchange(breakable.rigid->settings.strength, 99.0f);
    breakable.InitComponents();
    EXPECT_EQ(breakable.rigid->settings.strength, 99);
    breakable.RefreshSetup();
    EXPECT_EQ(breakable.rigid->settings.strength, strength);
    EXPECT_TRUE(game.Logged("Wall's components has been updated!"));
}

}  // namespace
}  // namespace Props
