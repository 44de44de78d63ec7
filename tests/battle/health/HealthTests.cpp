/*
 * Puts units through hits, deaths and revives, then checks what follows: hit points, health bar,
 * flash, vibration, coins and loose parts. Ready gives a unit 10 hit points and a 0.2-second
 * flash, and the expected numbers are worked out from those. A hit or kill goes in through the
 * unit's events, and game.Wait moves time on before the result is read. Several waits fall just
 * before or just after a deadline, so hitTime and the waits have to change together.
 */
#include "battle/health/DismembermentDeath.h"
#include "battle/health/SoldierHealthBar.h"
#include "core/events/VibrationEvents.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "support/InfantryTest.h"

namespace Soldiers {
namespace {

using namespace Engine;
using Events::BattleEvents;

class HealthTest : public Testing::InfantryTest {
protected:
    // A unit with 10 in its stats, ready to be hit.
    Unit& Ready(std::string_view name, const StatsChange& change = {}) {
        // The count spaces units 50 apart, the first at x 0 and the second at x 50. The change
        // runs after the defaults, so a test can override any of them.
        Unit& unit = Place(name, Vec3(50, 0, 0) * static_cast<float>(_placed++), [&](Settings::SoldierStats& stats) {
            stats.blueMaxHP = stats.redMaxHP = 10;
            stats.hitTime = 0.2f;
            if (change) change(stats);
        });
        game.Wait(0.5f);
        return unit;
    }

    static Color OverlayOf(const Unit& unit) { return unit.Owner().GetInChildren<Renderer>()->material.overlay; }

private:
    int _placed = 0;
};

TEST_F(HealthTest, AnAllyHasFiveTimesItsStatsWhileItsBarCountsThemOnce) {
    Unit& ally = Ready("BlueRegular");
    auto& bar = *ally.Owner().GetInChildren<SoldierHealthBar>();
    EXPECT_FALSE(bar.bg->IsLive());

    ally.SoldierEvents().Hit(4, Tags::kRedSoldier);
    game.Wait(1);
    EXPECT_TRUE(bar.bg->IsLive());
    EXPECT_FLOAT_EQ(bar.fill->fillAmount, 0.6f);

    // With the earlier 4 this makes 10, one full count of the stats: the bar goes although 40 of
    // the ally's 50 hit points are left.
    ally.SoldierEvents().Hit(6, Tags::kRedSoldier);
    game.Wait(1);
    EXPECT_FALSE(bar.IsLive());
    EXPECT_EQ(ally.Health().CurrentHP(), 40);

    ally.Health().AddArmor(3);
    // This is the full 50 plus 3, not the remaining 40 plus 3.
    EXPECT_EQ(ally.Health().CurrentHP(), 53);
}

TEST_F(HealthTest, OnlyAlliesAreUnkillableInTheTutorial) {
    SetLevel(1);
    Unit& ally = Ready("BlueRegular");
    Unit& enemy = Ready("RedTutorial");
    // The enemy is listed twice: the first hit takes it from 10 to -90, and the second must change
    // nothing.
    for (Unit* unit : {&ally, &enemy, &enemy}) unit->SoldierEvents().Hit(100, Tags::kPlayer);
    EXPECT_FALSE(ally.IsDead());
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(enemy.Health().CurrentHP(), -90) << "the dead take no more damage";
}

TEST_F(HealthTest, OnlyThePlayersKillsAreFelt) {
    std::vector<Enums::VibrationType> felt;
    const Connection hand = Events::VibrationEvents::onVibrate.Connect([&](auto type) { felt.push_back(type); });
    const int& friendlyFire = Count(BattleEvents::onFriendlyFire);
    Kill(Ready("RedRegular"), Tags::kBlueSoldier);
    Kill(Ready("Zombie"), Tags::kPlayer);
    Kill(Ready("BlueRegular"), Tags::kPlayer);
    EXPECT_THAT(felt,
                testing::ElementsAre(Enums::VibrationType::RedSoldierDeath, Enums::VibrationType::BlueSoldierDeath));
    EXPECT_EQ(friendlyFire, 2);
}

TEST_F(HealthTest, EachHitRestartsTheFlashAndAReviveUndoesTheDieMaterialHoweverSoon) {
    Unit& ally = Ready("BlueRegular");
    const Color own = OverlayOf(ally);
    // The hits fall at 0 and 0.15 seconds. The look at 0.3 comes after the first flash would have
    // ended at 0.2, but before the restarted one ends at 0.35.
    for (int hit = 0; hit < 2; ++hit) {
        ally.SoldierEvents().Hit(1, Tags::kRedSoldier);
        game.Wait(0.15f);
        EXPECT_EQ(OverlayOf(ally), ally.Stats().blueHitMaterial->overlay);
    }
    game.Wait(0.1f);
    EXPECT_EQ(OverlayOf(ally), own);

    Kill(ally);
    game.Wait(2);
    EXPECT_EQ(OverlayOf(ally), ally.Stats().blueDieMaterial->overlay);
    BattleEvents::ReviveBlueSoldiers();
    EXPECT_EQ(ally.Health().CurrentHP(), 50);
    // Reviving in the same frame as the kill shows that a die material still due is cancelled, not
    // just taken off.
    Kill(ally);
    BattleEvents::ReviveBlueSoldiers();
    game.Wait(2);
    EXPECT_EQ(OverlayOf(ally), own);
}

TEST_F(HealthTest, AMissingHitMaterialIsAWarning) {
    Ready("RedRegular", [](auto& stats) { stats.redHitMaterial.reset(); }).SoldierEvents().Hit(1, Tags::kPlayer);
    EXPECT_TRUE(game.Logged("Hit Material not found"));
}

TEST_F(HealthTest, OnlyEnemiesDropCoins) {
    const auto coins = [](auto& stats) { stats.coinDropPrefab = Template("Coins", [](Object&) {}); };
    // The ally goes first, because the lookup is by name and would find the enemy's coins.
    Ready("BlueRegular", coins).Health().SpawnCoins();
    EXPECT_FALSE(World::FindObject("Coins"));
    Unit& enemy = Ready("RedRegular", coins);
    enemy.Health().SpawnCoins();
    EXPECT_EQ(World::FindObject("Coins")->Position(), PlaceOf(enemy) + kUp * 0.5f);
}

TEST_F(HealthTest, LoosePartsFlyAndFadeAndAReviveGathersThemAndCancelsTheFade) {
    Unit& skeleton = Ready("BlueSkeleton");
    auto& death = *skeleton.Owner().Get<DismembermentDeath>();
    Object& skull = *death.dismemberedModel->FindChild("Head");
    const Vec3 home = skull.LocalPosition();
    const float& alpha = skull.Get<Renderer>()->material.color.a;

    Kill(skeleton);
    game.Wait(5);
    EXPECT_FALSE(death.ragdollModel->ActiveSelf());
    EXPECT_LT(skull.Position().y, 1);
    BattleEvents::ReviveBlueSoldiers();
    game.Wait(1);
    EXPECT_TRUE(death.ragdollModel->Get<Animator>()->IsLive());
    EXPECT_EQ(skull.LocalPosition(), home);

    Kill(skeleton);
    // The first death's fade, if still pending, would have run early in this wait, so an alpha of
    // 1 here proves that the revive cancelled it.
    game.Wait(6.9f);
    EXPECT_EQ(alpha, 1);
    game.Wait(2.2f);
    EXPECT_EQ(alpha, 0);
    BattleEvents::ReviveBlueSoldiers();
    game.Frame();
    EXPECT_EQ(alpha, 1);
}

}  // namespace
}  // namespace Soldiers
