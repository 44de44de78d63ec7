/*
 * Plays out small fights with the infantry templates to check balance, weapons, dying and walking.
 * Units are placed or sent marching, the game runs until a condition holds or a time limit passes,
 * and the survivors, hits or positions are compared. Two tests go through all registered templates
 * and pick out those that matter by their components, so a new kind is covered without being
 * listed here.
 */
#include "battle/ai/SoldierShoot.h"
#include "battle/ai/ZombieAttack.h"
#include "battle/units/BlueSoldier.h"
#include "battle/units/SoldierIndicators.h"
#include "content/models/Props.h"
#include "engine/physics/Destruction.h"
#include "support/InfantryTest.h"

namespace Content {
namespace {

using namespace Engine;

class InfantryTemplateTest : public Testing::InfantryTest {
protected:
    // Six regulars hold the origin against a file of enemies. True if any of them is left.
    bool SquadHolds(std::string_view enemy, int count) {
        for (int i = 0; i < 6; ++i) Place("BlueRegular", {2.0f * static_cast<float>(i) - 5, 0, 0});
        game.Wait(1.1f);
        for (int i = 0; i < count; ++i) {
            // The enemies come in five files at x = -3, -1.5, 0, 1.5 and 3, and the sixth starts
            // at -3 again.
            const float x = 1.5f * static_cast<float>(i % 5) - 3;
            March(enemy, {x, 0, 40}, {x, 0, 10}).SoldierEvents().EndPointPassed();
            game.Wait(0.5f);
        }
        // The fight must be decided within 90 s. A stalemate fails here, so it cannot pass for a
        // squad that held.
        EXPECT_TRUE(
            game.WaitUntil([&] { return controller.BlueSoldiers().empty() || controller.RedSoldiers().empty(); }, 90));
        ExpectCleanLog();
        return !controller.BlueSoldiers().empty();
    }
};

TEST_F(InfantryTemplateTest, ASquadBeatsAFewRegulars) { EXPECT_TRUE(SquadHolds("RedRegular", 5)); }

TEST_F(InfantryTemplateTest, ASquadSlowlyLosesToAWave) {
    EXPECT_FALSE(SquadHolds("RedRegular", 40));
    EXPECT_GT(Time::Now(), 20) << "the player needs time to turn the fight";
}

TEST_F(InfantryTemplateTest, ASquadLosesToAHorde) { EXPECT_FALSE(SquadHolds("Zombie", 40)); }

TEST_F(InfantryTemplateTest, EveryArmedKindHurtsItsEnemyAndDiesCleanly) {
    int kinds = 0;
    for (const Template& kind : Templates::All()) {
        const Object& prototype = kind.Prototype();
        const bool melee = prototype.Get<Soldiers::Zombie::ZombieAttack>() != nullptr;
        if (!prototype.Get<Unit>() || !(melee || prototype.Get<Soldiers::Base::SoldierShoot>())) continue;
        SCOPED_TRACE(kind.Name());
        ++kinds;

        const bool ally = prototype.Get<Soldiers::BlueSoldier>() != nullptr;
        Unit& enemy = Place(ally ? "RedTowerGunner" : "BlueTowerGunner", {0, 0, melee ? 6 : 8});
        // The target may not shoot back, or it could kill the new unit before that has landed its
        // first hit.
        enemy.Owner().Get<Soldiers::Base::SoldierShoot>()->SetEnabled(false);
        // Has to stay a reference: the counter goes on rising with each hit, and a copy would
        // remain at its first value.
        const int& hits = Count(enemy.SoldierEvents().onHit);
        game.Wait(1.1f);
        Unit& unit = Place(kind.Name());
        EXPECT_TRUE(game.WaitUntil([&] { return hits > 0; }, 6));

        for (Unit* fighter : {&unit, &enemy}) Kill(*fighter);
        game.Wait(2);
        // Both are removed before the next kind is placed, so no fighter of this round can be a
        // target in the next.
        for (Unit* fighter : {&unit, &enemy}) fighter->DestroySoldier();
    }
    EXPECT_GE(kinds, 30);
    ExpectCleanLog();
}

TEST_F(InfantryTemplateTest, OnlyAlliesMarkFriendlyFireAndNoDieMaterialHidesAnEnemysFade) {
    for (const Template& kind : Templates::All()) {
        const auto* unit = kind.Prototype().Get<Unit>();
        if (!unit) continue;
        const bool marked = kind.Prototype().GetInChildren<Soldiers::FriendlyFireIndicator>(true) != nullptr;
        // Tests both ways: an ally without the mark fails, and so does an enemy that has it.
        EXPECT_EQ(marked, unit->IsBlue()) << kind.Name();
        EXPECT_FALSE(unit->Stats().redDieMaterial) << kind.Name();
    }
}

TEST_F(InfantryTemplateTest, AGunnerFallsWithItsTower) {
    Object& tower = Instantiate(Templates::Get("Props/WatchTower"));
    Unit& gunner = Place("RedTowerGunner", kUp * Models::kGuardTowerFloor);
    game.Wait(2);
    // Shows that the tower carries the gunner, so the death below is due to the blast and not to
    // the placing.
    ASSERT_FALSE(gunner.IsDead());
    auto& blast = tower.Add<Blast>();
    blast.damage = 10000;
    blast.Explode();
    ASSERT_PLAYS(game.WaitUntil([&] { return gunner.IsDead(); }, 2));
}

TEST_F(InfantryTemplateTest, APlantedFootKeepsPaceWithTheGround) {
    for (const char* name : {"RedRegular", "ZombieRunner", "BlueLongLegsBot"}) {
        Unit& unit = March(name, kZero, {0, 0, 100});
        const Object& leg = *unit.Owner().FindChild("RightLeg");
        // The point on the ground below the hip, in the leg's own space: a leg joined at height
        // 0.9 has its sole at -0.9. TransformPoint then carries it along as the leg swings.
        const Vec3 sole = -kUp * leg.LocalPosition().y;
        game.Wait(2);

        // Over a while, the foot's travel while it is down, against the body's in the same frames.
        float footTravel = 0;
        float bodyTravel = 0;
        for (int frame = 0; frame < 240; ++frame) {
            const Vec3 foot = leg.TransformPoint(sole);
            const Vec3 body = PlaceOf(unit);
            game.Frame();
            // Counts a frame only if the foot is down both before and after it, which leaves out
            // the frames of lifting and landing.
            if (foot.y > 0.02f || leg.TransformPoint(sole).y > 0.02f) continue;
            // The foot's slips are summed without sign, so that sliding forth and back does not
            // cancel out.
            footTravel += std::abs(leg.TransformPoint(sole).z - foot.z);
            bodyTravel += PlaceOf(unit).z - body.z;
        }
        // For 4 m walked the planted foot may slide less than 0.6 m. A foot that never came down
        // gives 0 on both sides and fails as well.
        EXPECT_LT(footTravel, 0.15f * bodyTravel) << name;
        unit.DestroySoldier();
    }
}

}  // namespace
}  // namespace Content
