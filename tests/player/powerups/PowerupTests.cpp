/*
 * Covers the air drops, mines and missiles that a battle hands out, on a firing range with
 * settings of its own. Battle events start and stop the timer of the box spawner; a box that is
 * shot raises the event of its powerup, and the spawners on a lane answer such events with mines
 * or a salvo of missiles. The tests raise these events directly or fire at boxes, and then count
 * objects and look at where they ended up. Many of the waiting times are worked out from the 2
 * seconds between drops.
 */
#include "battle/props/LandMine.h"
#include "battle/spawning/RedTroopSpawnHandler.h"
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/PowerupEvents.h"
#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/spline/Spline.h"
#include "player/powerups/AirDrop.h"
#include "player/powerups/AirDropSpawner.h"
#include "player/powerups/MissileDrop.h"
#include "support/RangeTest.h"

namespace Powerups {
namespace {

using namespace Engine;
using Enums::PowerupType;
using Events::BattleEvents;
using Events::PowerupEvents;

class Powerup : public Testing::RangeTest {
protected:
    Powerup() {
        // The ranges stay below the next whole number, so the tests can rely on exactly 3 mines
        // and 5 missiles.
        Assets().Provide(Settings::PowerupSettings::kPath, R"({
            "enablePowerupsSpawn": true, "timeBetweenAirDropSpawn": 2, "missileStats": "weapons/DroppedMissile",
            "landMineCountPerPath": [3, 3.9], "missileDropCountPerPath": [5, 5.9],
            "landMine": "mines", "missileDrop": "missiles", "specialAmmo": "ammo", "dualWeapon": "dual"})");
    }

    // From (0, 0) to (0, 100).
    void AddLane() {
        Assemble("Lane", [](Object& lane) {
            lane.AddChild("Spline").Add<Spline>().SetPoints({kZero, kForward * 100.0f}, Spline::Type::Linear);
            Instantiate(Templates::Get("References/LandMineSpawner"), &lane);
            Instantiate(Templates::Get("References/MissileDropSpawner"), &lane);
        });
        game.Frame();
    }

    static std::size_t BoxCount() { return World::FindAll<AirDrop>().size(); }
};

TEST_F(Powerup, BoxesFallOnATimerThatEachWaveStartsAfresh) {
    Place("AirDropSpawner", kZero);
    game.Wait(3);
    BattleEvents::onStartWave.Raise();
    // Drops come 2 and 4 seconds after the wave starts. Had the 3 seconds before the wave counted
    // too, there would be more than two boxes.
    game.Wait(5.5f);
    EXPECT_EQ(BoxCount(), 2u);

    BattleEvents::onEndWave.Raise();
    game.Wait(3);
    BattleEvents::onStartWave.Raise();
    // The first wave ended 1.5 seconds after its last drop. A timer that kept this would drop
    // again after 0.5 seconds, but the new wave has to wait the full 2, so the third box falls
    // between 1.9 and 2.2.
    game.Wait(1.9f);
    EXPECT_EQ(BoxCount(), 2u);
    game.Wait(0.3f);
    Events::LevelEvents::onLevelFailed.Raise();
    game.Wait(3);
    EXPECT_EQ(BoxCount(), 3u);
}

// What falls would otherwise stay until the level ends: each spawner clears what of its own is spent when it next drops
// something, and holds the rest to a few salvos' worth.
TEST_F(Powerup, WhatIsSpentIsClearedAtTheNextDropAndTheRestIsHeldToAFew) {
    Place("AirDropSpawner", kZero);
    BattleEvents::onStartWave.Raise();
    game.Wait(2.5f);
    ASSERT_EQ(BoxCount(), 1u);
    // A Ref turns false once its object is destroyed, which lets the test see that the spent box
    // has gone and not merely been hidden.
    const Ref<Object> burst = World::Find<AirDrop>()->Owner();
    World::Find<AirDrop>()->DestroyBox();  // as a hit does
    // Reaches 4.5 seconds, past the second drop at 4. That drop clears the burst box and adds a
    // new one, so the count is still 1.
    game.Wait(2);
    EXPECT_FALSE(burst);
    EXPECT_EQ(BoxCount(), 1u);
    game.Wait(100);
    // 100 seconds bring about 50 more drops, well over the limit of 30 boxes.
    EXPECT_EQ(BoxCount(), 30u);

    AddLane();
    PowerupEvents::onSpawnMissiles.Raise();
    game.Wait(5);
    for (int salvo = 0; salvo < 12; ++salvo) PowerupEvents::onSpawnMissiles.Raise();
    game.Frame();
    // The last twelve salvos alone would make 12 * 5 = 60 missiles, so the limit of 50 is reached
    // whether or not the first salvo has been cleared.
    EXPECT_EQ(World::FindAll<MissileDrop>(true).size(), 50u);
}

TEST_F(Powerup, TheMissionChoosesTheListAndAnEmptyOneDropsNothing) {
    auto& battle = World::CreateObject("Battle").Add<Soldiers::Spawner::RedTroopSpawnHandler>();
    auto& spawner = *Place("AirDropSpawner", kZero).Get<AirDropSpawner>();
    spawner.defenseAndNight = {};
    spawner.attackAndEscape = {PowerupType::DualWeapon};
    BattleEvents::onStartWave.Raise();
    game.Wait(2.5f);
    EXPECT_EQ(BoxCount(), 0u);

    // Changed in the middle of a wave, so the spawner must look up the mission at each drop and
    // not once at the start. The next drop is due at 4 seconds and this wait ends at 4.5.
    battle.missionType = Enums::MissionType::Escape;
    game.Wait(2);
    ASSERT_EQ(BoxCount(), 1u);
    EXPECT_EQ(World::Find<AirDrop>()->powerupType, PowerupType::DualWeapon);
}

TEST_F(Powerup, ABoxGrantsOnceWhetherItIsShotInTheAirOrAfterLanding) {
    // Grants are appended in order, so a second grant from the same box would show up as a
    // repeated word.
    std::string granted;
    Hear(PowerupEvents::onSpawnLandMines, [&] { granted += "mines "; });
    Hear(PowerupEvents::onDualWeapon, [&] { granted += "dual "; });
    AirDrop& high = *Place("AirDrop", {20, 10, 0}).Get<AirDrop>();
    AirDrop& low = *Place("AirDrop", {0, 12, 0}).Get<AirDrop>();
    high.SetPowerupType(PowerupType::DualWeapon);
    low.SetPowerupType(PowerupType::LandMines);

    // Three shots at one box may grant only once. The other box is 20 away, far outside the blast
    // radius of 3, and falls on undisturbed.
    for (int i = 0; i < 3; ++i) Fire({20, 14, 0}, {20, 0, 0}, {.radius = 3});
    game.Wait(4);
    EXPECT_EQ(granted, "dual ");
    // The box that was hit stays up where it burst, while the other has come down, folded its
    // parachute and started its smoke.
    EXPECT_GT(high.Owner().Position().y, 5);
    EXPECT_NEAR(low.Owner().Position().y, 0, 0.15f);
    EXPECT_EQ(low.parachute->LocalScale(), kZero);
    EXPECT_TRUE(low.smokeEffect->IsPlaying());

    FireDownOn(kZero, {.radius = 3});
    FireDownOn(kZero, {.radius = 3});
    EXPECT_EQ(granted, "dual mines ");
    ExpectCleanLog();
}

TEST_F(Powerup, ABoxThatLandsBeforeItsParachuteIsOpenFoldsItAllTheSame) {
    AirDrop& box = *Place("AirDrop", kUp).Get<AirDrop>();
    // Set to last longer than the fall from a height of 1, so the landing comes while the
    // parachute is still opening. The wait of 3 seconds is past the end of both, so an opening
    // that carried on would leave a scale other than zero.
    box.parachuteShow = {2};
    game.Wait(3);
    EXPECT_EQ(box.parachute->LocalScale(), kZero);
    EXPECT_TRUE(box.smokeEffect->IsPlaying());
}

TEST_F(Powerup, MinesAreLaidAlongTheFarPartOfTheLane) {
    AddLane();
    PowerupEvents::onSpawnLandMines.Raise();
    const auto mines = World::FindAll<Props::LandMine>();
    ASSERT_EQ(mines.size(), 3u);
    for (const Props::LandMine* mine : mines) {
        // Allows z from 30 to 100 on a lane that runs from 0 to 100, so the first part of the lane
        // must stay free.
        EXPECT_NEAR(mine->Owner().Position().z, 65, 35);
        EXPECT_NEAR(mine->Owner().Position().x, 0, 2);
    }
}

TEST_F(Powerup, OverlappingSalvosEachFallWholeAndInLaneOrder) {
    AddLane();
    PowerupEvents::onSpawnMissiles.Raise();
    std::vector<float> impacts;
    // Listens to the first salvo only, since the second has not been raised yet. The lambda copies
    // the pointer, as the loop variable changes, but shares the list of impacts.
    for (const MissileDrop* drop : World::FindAll<MissileDrop>(true)) {
        Hear(drop->projectile->onHit, [&impacts, drop] {
            EXPECT_THAT(drop->projectile->Owner().Position(), Testing::IsNear(drop->targetDecal->Position(), 0.5f));
            impacts.push_back(drop->Owner().Position().z);
        });
    }
    game.Wait(0.3f);
    PowerupEvents::onSpawnMissiles.Raise();
    game.Wait(3);

    // One hit for each missile of the first salvo, none lost or doubled by the second. The list
    // holds z in order of impact, so being sorted means that they struck from the near end of the
    // lane to the far one.
    EXPECT_EQ(impacts.size(), 5u);
    EXPECT_TRUE(std::ranges::is_sorted(impacts));
    const auto drops = World::FindAll<MissileDrop>();
    // All ten are still there, because spent missiles are cleared only when the next salvo drops;
    // their target marks must be hidden by then.
    EXPECT_EQ(drops.size(), 10u);
    for (const MissileDrop* drop : drops) EXPECT_FALSE(drop->targetDecal->ActiveSelf());
    ExpectCleanLog();
}

}  // namespace
}  // namespace Powerups
