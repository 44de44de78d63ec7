/*
 * Sets up small battlefields from level snippets and checks aiming, explosions, air drops and
 * transports by playing them, either through single touches or with the good bot. Each test writes
 * its units, props or lanes as JSON, starts the level and then watches the world's objects and
 * events. The air drop tests share a fixture that brings down one box of a chosen kind before they
 * look at its effect. Waits for the bot carry a deadline, so a failure ends the test instead of
 * hanging it.
 */
#include "battle/props/LandMine.h"
#include "battle/props/PropsHealth.h"
#include "core/events/InputEvents.h"
#include "core/events/UIEvents.h"
#include "engine/base/Screen.h"
#include "engine/scene/World.h"
#include "player/powerups/AirDrop.h"
#include "player/powerups/AirDropSpawner.h"
#include "player/projectiles/Projectiles.h"

#include "support/LevelTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Playtest;
using Enums::PowerupType;

class Battlefield : public LevelTest {
protected:
    // Holds finger 1 on the machine gun. A failed assertion in here leaves only this helper, and
    // the calling test goes on.
    void FireFor(float seconds) {
        ASSERT_PLAYS(game.Down(1, "MachineGun"));
        game.Wait(seconds);
        game.Up(1);
    }
};

TEST_F(Battlefield, ATapOnAnIndicatorCutsToItsGroupAndShotsHomeOnIt) {
    BeginRange(3, R"({"unit": "RedTutorial", "at": [-45, 30]})");
    Unit& enemy = *Enemies().front();
    // The enemy has to outlive the missile, because it is still looked at afterwards.
    Toughen(enemy);
    const VirtualCamera* own = VirtualCamera::Live();

    // Fired at once, while the crosshair is still far from the enemy.
    ASSERT_PLAYS(game.Tap("EnemyIndicator"));
    EXPECT_NE(VirtualCamera::Live(), own);
    ASSERT_PLAYS(game.Tap("Missile"));
    // The enemy is still more than half a screen's width from the crosshair, so the damage found
    // below means that the missile turned towards it.
    EXPECT_GT(Distance(OnScreen(enemy), Screen::Center()), Screen::Center().x);

    game.Wait(3);
    EXPECT_TRUE(IsHurt(enemy));
    // By now the camera has brought the enemy to the crosshair, and its indicator has gone.
    EXPECT_LT(Distance(OnScreen(enemy), Screen::Center()), 30);
    EXPECT_FALSE(game.CanReach("EnemyIndicator"));
}

TEST_F(Battlefield, AShotGasTankSetsOffItsNeighbour) {
    SaveStrongLoadout();
    BeginRange(2, "", R"("view": {"at": [0, 20]},
                         "props": [{"prop": "Props/GasTankSmall", "at": [0, 20], "to": [12, 20], "count": 3},
                                   {"prop": "Props/GasTankSmall", "at": [-20, 20]}])");
    // The view is aimed at the first tank of the row. The others have to go by chain reaction,
    // while the fourth, alone at x = -20, is out of reach.
    FireFor(3);
    game.Wait(1);
    std::vector<bool> destroyed;
    for (const auto* tank : World::FindAll<Props::PropsHealth>(true)) destroyed.push_back(tank->IsDestroyed());
    EXPECT_THAT(destroyed, testing::ElementsAre(true, true, true, false));
}

TEST_F(Battlefield, TheGoodBotLocksAnEnemyInViewByTappingIt) {
    SaveStrongLoadout();
    BeginRange(3, R"({"unit": "RedTutorial", "at": [4, 8]})");
    int taps = 0;
    // The event can also arrive with a null unit, and such taps are not counted.
    Hear(Events::UIEvents::onTapEnemy, [&](const Unit* unit) { taps += unit ? 1 : 0; });
    const Deadline patience(RealSeconds(20));
    // The wait ends on victory or after 20 real seconds, so the check on the enemies below decides
    // which it was.
    ASSERT_PLAYS(Bot(BotKind::Good, game).PlayUntil([&] { return Enemies().empty() || patience.HasPassed(); }));
    EXPECT_GT(taps, 0);
    EXPECT_TRUE(Enemies().empty());
}

TEST_F(Battlefield, TheGoodBotFindsAHiddenGroupByItsIndicator) {
    SaveStrongLoadout();
    BeginRange(3, R"({"unit": "RedTutorial", "count": 2, "at": [-45, 30]})");
    // Kept as a reference, because the counter goes on rising while the bot plays. A copy would
    // stay at its first value.
    const int& taps = Count(Events::UIEvents::onTapIndicator);
    const Deadline patience(RealSeconds(20));
    ASSERT_PLAYS(Bot(BotKind::Good, game).PlayUntil([&] { return Enemies().empty() || patience.HasPassed(); }));
    EXPECT_GT(taps, 0);
    EXPECT_TRUE(Enemies().empty());
}

class ShotDownBox : public Battlefield {
protected:
    // The good bot drags its aim onto a falling box and shoots it, and no other box follows.
    void Collect(PowerupType type) {
        // Provided before the level starts, so that the level finds these settings. Ranges with
        // equal ends, such as [12, 12], leave nothing to chance.
        Assets().Provide(Settings::PowerupSettings::kPath, R"({
            "enablePowerupsSpawn": true, "timeBetweenAirDropSpawn": 2, "missileStats": "weapons/DroppedMissile",
            "landMineCountPerPath": [12, 12], "missileDropCountPerPath": [12, 12]})");
        // The lane's only wave waits 120 seconds, which keeps it empty while the box is brought
        // down. In the text given to Format, doubled braces stand for single ones. The props are
        // not formatted and use plain braces.
        Arrive(
            3,
            Format(
                R"("lanes": [{{"path": [[20, 50], [20, 10]], "width": 2, "specials": false, "waves": ["wait 120, RedRegular"]}}],
                         "groups": [{0}])",
                kReserves),
            R"("props": [{"prop": "Props/AirDropSpawner", "at": [-5, 15]}])");
        auto& spawner = *World::Find<Powerups::AirDropSpawner>();
        // With a single type to choose from, the kind of the next box is certain.
        spawner.defenseAndNight = {type};
        ASSERT_PLAYS(game.Tap("Start"));
        ASSERT_PLAYS(game.WaitUntil([] { return World::Find<Powerups::AirDrop>(); }, 15));
        // Turned off as soon as the first box exists, so that the 2 second interval does not bring
        // another.
        spawner.SetEnabled(false);

        const Ref<Powerups::AirDrop> box = World::Find<Powerups::AirDrop>();
        const Deadline patience(RealSeconds(20));
        Bot(BotKind::Good, game).PlayUntil([&] { return box->IsDestroyed() || patience.HasPassed(); });
        // The bot's own result is not checked, so this line tells a destroyed box from a deadline
        // that ran out. It ends only Collect, which is why callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(box->IsDestroyed());
    }

    // Enemies that stand all along the lane, far from where the box fell.
    static std::vector<Unit*> LineTheLane() {
        std::vector<Unit*> enemies;
        // Puts 19 enemies at z = 12, 14 and so on up to 48. The tests call this after Collect, so
        // the bot does not have them as targets.
        for (float z = 12; z < 50; z += 2) {
            enemies.push_back(Instantiate(Templates::Get("RedTutorial"), {20, 0, z}).Get<Unit>());
        }
        return enemies;
    }

    // The damage of each of the player's bullets that one touch on the machine gun puts in the air.
    std::vector<int> BulletsOfOneShot() {
        game.Wait(2);
        // Uses EXPECT because a function that returns a value cannot use ASSERT. The bullets are
        // counted while the finger is still down, without waiting for further shots.
        EXPECT_TRUE(game.Down(1, "MachineGun"));
        std::vector<int> bullets;
        for (const auto* bullet : World::FindAll<Weapons::Projectiles>()) {
            // Leaves out enemy bullets and those already stopped.
            if (bullet->BulletTag() == Tags::kPlayer && !bullet->StopBullet()) bullets.push_back(bullet->Damage());
        }
        game.Up(1);
        return bullets;
    }

    static int PlainDamage() { return LoadAsset<Settings::WeaponStats>("weapons/MachineGun1")->blueBulletInfo.Damage; }
};

TEST_F(ShotDownBox, LaysMinesThatHurtWhoeverComesDownTheLane) {
    ASSERT_NO_FATAL_FAILURE(Collect(PowerupType::LandMines));
    game.Wait(1);
    // Both ends of the configured range are 12, so the number is exact.
    EXPECT_EQ(World::FindAll<Props::LandMine>().size(), 12);
    const auto enemies = LineTheLane();
    game.Wait(1);
    EXPECT_TRUE(std::ranges::any_of(enemies, [](const Unit* enemy) { return IsHurt(*enemy); }));
}

TEST_F(ShotDownBox, CallsAnAirStrikeOnTheLane) {
    ASSERT_NO_FATAL_FAILURE(Collect(PowerupType::Missiles));
    const auto enemies = LineTheLane();
    // Counts afresh on each call, so the wait below sees the strike work its way through the
    // enemies.
    const auto hurt = [&] { return std::ranges::count_if(enemies, [](const Unit* enemy) { return IsHurt(*enemy); }); };
    ASSERT_PLAYS(game.WaitUntil([&] { return hurt() >= 5; }, 8));
}

TEST_F(ShotDownBox, LoadsStrongerRounds) {
    ASSERT_NO_FATAL_FAILURE(Collect(PowerupType::SpecialAmmo));
    // Asks for exactly one bullet as well as for more damage, so a second gun would not pass for
    // stronger ammunition.
    EXPECT_THAT(BulletsOfOneShot(), testing::ElementsAre(testing::Gt(PlainDamage())));
}

TEST_F(ShotDownBox, AddsASecondGun) {
    ASSERT_NO_FATAL_FAILURE(Collect(PowerupType::DualWeapon));
    EXPECT_THAT(BulletsOfOneShot(), testing::SizeIs(2));
}

// The parameter is how many other enemies must be out before the transport is shot: none, some or
// several.
class ShotTransport : public LevelTest, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(PassengersOut, ShotTransport, testing::Values(0, 2, 6));

TEST_P(ShotTransport, LetsItsWaveEnd) {
    SaveStrongLoadout();
    // The second wave is there so that the game has a next one to offer once the first has ended.
    Arrive(3, Format(R"("lanes": [{{"path": [[0, 40], [0, 0]], "specials": false, "waves": ["Transport", "Drone"]}}],
                        "groups": [{0}])",
                     kReserves));
    ASSERT_PLAYS(game.Tap("Start"));
    ASSERT_PLAYS(game.WaitUntil([] { return !Enemies().empty(); }));
    Unit& transport = *Enemies().front();
    game.Wait(0.5f);
    // Counts the enemies without the transport itself. With 0 this holds at once, so the transport
    // dies right after the half second above.
    ASSERT_PLAYS(game.WaitUntil(
        [&] { return std::ssize(Enemies()) - std::ranges::count(Enemies(), &transport) >= GetParam(); }));
    Kill(transport);

    const Deadline patience(RealSeconds(40));
    // NextWave can be reached only when the wave is over. If the transport's passengers were still
    // being waited for, the 40 seconds would run out, which the next line catches.
    Bot(BotKind::Good, game).PlayUntil([&] { return game.CanReach("NextWave") || patience.HasPassed(); });
    EXPECT_FALSE(patience.HasPassed());
    ExpectCleanLog();
}

}  // namespace
}  // namespace Testing
