/*
 * Checks how lanes turn the text of a wave into units, and how those units walk, rest and arrive.
 * Most tests start a battle from JSON lanes, record spawn and indicator events as they come, and
 * compare the order, sizes and times with what the text says. The Resting fixture follows every
 * unit released by a spawner and measures the time until the last has passed the end, which is
 * held against the time computed from the same plan. Handlers have to be connected before the
 * release they are to hear, so some are set up ahead of the battle.
 */
#include <deque>
#include <set>

#include "battle/spawning/BlueTroopSpawner.h"
#include "battle/spawning/StaticSoldiers.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/World.h"
#include "support/LaneTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Events;
using testing::ElementsAre;
using testing::FloatNear;

using Lanes = LaneTest;

TEST_F(Lanes, BatchesAreReleasedInOrderOnTheGameClock) {
    std::vector<float> times;
    std::vector<std::size_t> groups;
    BeginWaves(R"(["wait 1, 2 RedTutorial, wait 2, 0 Zombie, wait 1, RedTutorial x2"])");
    Hear(UIEvents::onSpawnIndicator, [&](const Units& group) { groups.push_back(group.size()); });
    const double start = Time::Now();
    Hear(BattleEvents::onSoldierSpawnEvent, [&] { times.push_back(static_cast<float>(Time::Now() - start)); });
    game.Wait(1.2f);
    // The freeze falls between the first release and the second. Its 5 seconds must not show in
    // the recorded times, or the second unit would come at about 6.5 instead of 1.5.
    Time::SetScale(0);
    game.Wait(5);
    Time::SetScale(1);
    game.Wait(5);

    // Two units at a gap of 0.5 come at 1 and 1.5. The waits of 2 and 1 make 4.5, and one more gap
    // brings the last to 5.
    EXPECT_THAT(times, ElementsAre(FloatNear(1, 0.05f), FloatNear(1.5f, 0.05f), FloatNear(5, 0.1f)));
    // The batch of 0 Zombie gives no indicator, so two groups are told rather than three.
    EXPECT_THAT(groups, ElementsAre(2, 1));
    EXPECT_EQ(Enemies()[2]->EffectiveSpeed(), 2 * Enemies()[0]->EffectiveSpeed());
}

TEST_F(Lanes, AUnitHitInTheFrameOfItsReleaseIsNotKilledForWantOfHitPoints) {
    // Connected before the battle begins, so the hit lands during the release itself, before the
    // unit has had a frame of its own.
    Hear(BattleEvents::onSoldierSpawnEvent, [](Unit& unit) { unit.SoldierEvents().Hit(1, Tags::kPlayer); });
    BeginWaves(R"(["Tank"])");
    game.Wait(1);
    EXPECT_EQ(Enemies().size(), 1);
    ExpectCleanLog();
}

TEST_F(Lanes, SpecialEnemiesJoinEachInfantryBatchOfTheLanesThatAllowThem) {
    SetLevel(kLevelWithSpecials);
    std::vector<std::size_t> groups;
    Begin(std::string(kReserves) + R"(, "lanes": [
        {"path": [[-20, 50], [-20, 10]], "waves": ["RedRegular, 0 RedRegular, Drone, 2 RedRegular"]},
        {"path": [[20, 50], [20, 10]], "specials": false, "waves": ["wait 8, 3 RedRegular"]}])");
    Hear(UIEvents::onSpawnIndicator, [&](const Units& group) { groups.push_back(group.size()); });
    game.Wait(9);
    // Three specials and one for the hard level add 4 to an infantry batch: 1 becomes 5 and 2
    // becomes 6. The empty batch is skipped, the Drone gets none, and the lane without specials
    // sends its 3 last, after its wait of 8.
    EXPECT_THAT(groups, ElementsAre(5, 1, 6, 3));
    EXPECT_TRUE(game.Logged("Special Red Count: 3"));
    EXPECT_TRUE(game.Logged("Hard Level Red Count: 1"));
}

// An ally, a prop, a vehicle or a sentry named among the special enemies is told and left out, and the batches and the
// vehicles' seats take only the enemies on foot who walk.
TEST_F(Lanes, SpecialEnemiesAreOnlyEnemiesWhoWalk) {
    Assets().Provide("DevSettings/TroopSettings", R"({
        "troopList": [{"blueSoldierPrefab": "BlueRegular", "count": 4}],
        "specialEnemyTroops": [{"levelStart": 12, "levelEnd": 99, "count": 6, "countHardLevel": 2,
            "redSoldiers": ["BlueRegular", "Props/GasTankBig", "RedSniper", "Truck", "RedTowerGunner"],
            "soldiersHardLevel": ["BlueRPG", "RedRPG"]}]})");
    SetLevel(kLevelWithSpecials);
    std::multiset<std::string> sent;
    Hear(BattleEvents::onSoldierSpawnEvent, [&](Unit& unit) {
        // Units without a spawner are left out, so the truck's passengers do not mix with the
        // batch counted here.
        if (unit.Spawner()) sent.insert(unit.Owner().name);
    });
    BeginWaves(R"(["2 RedRegular, wait 1, Truck"])");
    game.Wait(8);

    const std::multiset<std::string> batch{"RedRegular", "RedRegular", "RedRPG", "RedRPG", "Truck"};
    // RedSniper is the one usable name among the redSoldiers, so all six specials are snipers.
    // Taking them out leaves the two regulars, the two hard-level RedRPG and the truck.
    EXPECT_EQ(std::erase_if(sent, [](const std::string& unit) { return unit == "RedSniper"; }), 6);
    EXPECT_EQ(sent, batch);
    // Five of the truck's six passengers are special too.
    const std::vector<Unit*> units = battle->Owner().GetAllInChildren<Unit>();
    // Six came with the infantry batch and five ride in the truck.
    EXPECT_EQ(std::ranges::count_if(units, [](const Unit* unit) { return unit->Owner().name == "RedSniper"; }), 11);
    for (const char* told : {R"(redSoldiers[0] names "BlueRegular", which is not an enemy who walks)",
                             R"(redSoldiers[1] names "Props/GasTankBig", which is not an enemy who walks)",
                             R"(redSoldiers[3] names "Truck")", R"(redSoldiers[4] names "RedTowerGunner")",
                             R"(soldiersHardLevel[0] names "BlueRPG")"}) {
        EXPECT_TRUE(game.Logged(Format("DevSettings/TroopSettings.json: specialEnemyTroops[0].{0}", told))) << told;
    }
    // One error for each unusable name, four among redSoldiers and one among soldiersHardLevel, so
    // no usable name is complained about.
    EXPECT_EQ(Log::Count(LogLevel::Error), 5);
}

TEST_F(Lanes, AUnitTakesItsOwnLanesBendRestAndEndAndIgnoresThoseOfAnother) {
    // The second lane is wide enough to lie across the first. Its rest at 0.7 of the way from z 70
    // to z 20 falls at z 35 and spans x -20 to 20, while the unit passes there at about x -15.
    // Obeying it would add 50 seconds to the 4 expected.
    Begin(std::string(kReserves) + R"(, "lanes": [
        {"path": [[0, 50], [-20, 30], [0, 10]], "rests": [{"at": 0.25, "seconds": 4}], "waves": ["RedRegular"]},
        {"path": [[0, 70], [0, 44], [0, 20]], "width": 40, "rests": [{"at": 0.7, "seconds": 50}], "waves": [""]}])");
    ASSERT_PLAYS(WaitForEnemies(1));
    Unit& unit = *Enemies().front();
    // A unit that has not set off yet has no velocity, so the count of standing time starts after
    // this half second.
    game.Wait(0.5f);
    float standing = 0;
    float farthestLeft = 0;
    ASSERT_PLAYS(game.WaitUntil([&] {
        if (unit.Agent().Velocity() == kZero) standing += Time::Delta();
        farthestLeft = std::min(farthestLeft, unit.Owner().Position().x);
        return unit.EndPathPointPassed();
    }));
    EXPECT_NEAR(standing, 4, 0.2f);
    EXPECT_LT(farthestLeft, -15);
    EXPECT_LT(Distance(unit.Owner().Position(), Vec3(0, 0, 10)), 5);
}

// A unit halts as soon as its body touches a resting point, so on the point's very edge. Were it shoved back over the
// edge by those who halt about it, it would rest again as it walked on, and the lane would take far longer than its
// plan says. A marching column shows it, and a wave of enemies who all set out at once.
class Resting : public LaneTest {
protected:
    // The rests pointer leads to a live counter, so it gives the number at the time of reading.
    // Once arrived is set it stays set, and the unit is not asked again.
    struct Followed {
        Ref<Unit> unit;
        const int* rests;
        bool arrived = false;
    };

    // Follows every unit that the lane releases, and gives the seconds until the last of them passed its end.
    double Walk(const std::string& fields) {
        // Connected before Begin so that no release is missed. Units placed by the plan's groups
        // have no spawner and are not followed.
        Hear(BattleEvents::onSoldierSpawnEvent, [this](Unit& unit) {
            if (unit.Spawner()) walkers.push_back({unit, &Count(unit.SoldierEvents().onRestingPointReach)});
        });
        Begin(fields);
        for (const auto& units : {Allies(), Enemies()}) {
            for (const auto& unit : units) Toughen(*unit);
        }
        const double start = Time::Now();
        const auto allArrived = [&] {
            for (Followed& walker : walkers) walker.arrived = walker.arrived || walker.unit->EndPathPointPassed();
            // Without the check for empty, all_of would hold before the first release and the walk
            // would end at once. A unit released after all the others had arrived would be missed
            // too, which the head count in ExpectEachToRest brings to light.
            return !walkers.empty() && std::ranges::all_of(walkers, &Followed::arrived);
        };
        // An ASSERT cannot be used in a function that returns a value, so a timeout is recorded as
        // a failure and the 200 seconds are still returned.
        EXPECT_TRUE(game.WaitUntil(allArrived, 200));
        return Time::Now() - start;
    }

    // As check-content counts it.
    static float WalkingTime(float slowest) {
        // Reads the first lane of the loaded plan, so the battle must have begun, and a plan with
        // several lanes would be judged by that one alone.
        return Content::WalkingTime(LoadAsset<Content::BattlePlan>("battle")->lanes[0], slowest);
    }

    float Slowest() const {
        // The start value is a ceiling: with nobody followed, or everyone faster, the result is
        // 100.
        float slowest = 100;
        for (const Followed& walker : walkers) slowest = std::min(slowest, walker.unit->EffectiveSpeed());
        return slowest;
    }

    void ExpectEachToRest(int times, std::size_t walking) const {
        EXPECT_EQ(walkers.size(), walking);
        for (const Followed& walker : walkers) EXPECT_EQ(*walker.rests, times) << walker.unit->Owner().name;
    }

    std::deque<Followed> walkers;
};

// Those behind close up on those who rest and walk round them, which costs the last of them a second or two.
constexpr float kClosingUp = 3;  // seconds

TEST_F(Resting, EachOfAColumnRestsOnceAtEachPointAndItArrivesInTheTimeThatItsLaneAllows) {
    Assets().Provide("DevSettings/TroopSettings", R"({"troopList": [{"blueSoldierPrefab": "BlueRegular", "count": 7},
        {"blueSoldierPrefab": "BlueSniper", "count": 1}, {"blueSoldierPrefab": "BlueShotgun", "count": 1},
        {"blueSoldierPrefab": "BlueGrenade", "count": 1}, {"blueSoldierPrefab": "BlueMG", "count": 1},
        {"blueSoldierPrefab": "BlueRPG", "count": 1}]})");
    const double seconds = Walk(R"("mission": "Attack", "lanes": [{"path": [[0, -62], [6, -5], [-2, 52]], "width": 7,
        "rests": [{"at": 0.3, "seconds": 20}, {"at": 0.6, "seconds": 20}]}],
        "groups": [{"unit": "RedTutorial", "at": [70, 70]}])");
    ExpectEachToRest(2, 12);
    // Twelve units leave eleven gaps, so the last sets out that much later than the first. The
    // slowest walker sets the pace, as the column mixes kinds of soldier.
    const float column = Soldiers::Spawner::BlueTroopSpawner::kColumnGap * 11 + WalkingTime(Slowest());
    // The allowance is taken twice because the lane has two resting points.
    EXPECT_LT(seconds, column + 2 * kClosingUp);
}

TEST_F(Resting, EachOfAWaveRestsOnceAndItArrivesInTheTimeThatItsLaneAllows) {
    // With a gap of 0 all thirty set out together, so the limit has no term for a column, and the
    // single rest allows kClosingUp once.
    const double seconds = Walk(std::string(kReserves) + R"(, "lanes": [{"path": [[0, 70], [0, -20]], "width": 7,
        "gap": 0, "rests": [{"at": 0.3, "seconds": 20}], "waves": ["30 RedRegular"]}])");
    ExpectEachToRest(1, 30);
    EXPECT_LT(seconds, WalkingTime(Slowest()) + kClosingUp);
}

TEST_F(Lanes, OnlyTheOldestLivingEnemyDrawsTheAutomaticLock) {
    std::vector<Unit*> locks;
    Hear(UIEvents::onTapEnemy, [&](Unit* unit) { locks.push_back(unit); });
    BeginWaves(R"(["2 RedRegular, wait 1, RedRegular, wait 3, RedRegular"])");
    // Three enemies are out by now and the fourth is still to come. The second and third die along
    // with the first without drawing a lock, so the next one goes to the fourth.
    game.Wait(4.5f);
    // Kept from before the kills, since front names a different unit afterwards. The pointer is
    // compared later, not followed.
    Unit* first = Enemies().front().Get();
    KillAll(Enemies());
    game.Wait(3);
    EXPECT_THAT(locks, ElementsAre(first, Enemies().front().Get()));
}

TEST_F(Lanes, TheTutorialEndsOnceWithItsLastTarget) {
    Note(LevelEvents::onTutorialEnded, "ended ");
    BeginWaves(R"(["RedRegular"])",
               std::string(kReserves) + R"(, "targets": [{"unit": "RedTutorial", "count": 2, "at": [20, 20]}])");
    // An ally's death must not count towards the targets, and neither may the first of the two
    // targets end the tutorial alone.
    Kill(*Allies().front());
    Kill(*Enemies().front());
    EXPECT_EQ(story, "");
    Kill(*Enemies().front());
    // Starting the wave by hand after the end must not announce the end a second time.
    World::Find<Soldiers::Tutorial::StaticSoldiers>()->StartActualWave();
    EXPECT_EQ(story, "ended ");
}

}  // namespace
}  // namespace Testing
