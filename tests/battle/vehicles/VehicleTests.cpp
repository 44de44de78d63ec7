/*
 * Plays vehicles in a lane level and checks how they drive, park, unload, blow up and hand their
 * riders over to the wave. Release begins a wave with one vehicle and returns it; the tests then
 * wait on a condition or a time, destroy something, and read what is left: units in Enemies and
 * Allies, the models that show, the feedback list, event counters and the story text of wave,
 * reward and victory notes. EachVehicle and DestroyedTransport repeat their tests over a table of
 * kinds and of delays.
 */
#include "battle/ai/SoldierShoot.h"
#include "battle/units/RedTroopSupport.h"
#include "battle/units/SoldierGroundCheck.h"
#include "battle/vehicles/ModelHandler.h"
#include "battle/vehicles/SoldierVehicles.h"
#include "battle/vehicles/VehicleExplode.h"
#include "battle/vehicles/VehiclePassengers.h"
#include "battle/vehicles/WeakSpot.h"
#include "core/settings/SoldierStats.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "player/projectiles/Projectiles.h"
#include "support/LaneTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Events;
using namespace Soldiers::Vehicles;
using Enums::ShotFeedbackType;
using testing::ElementsAre;

class Vehicles : public LaneTest {
protected:
    Vehicles() {
        Hear(UIEvents::onShowShotFeedback, [this](ShotFeedbackType type) { feedback.push_back(type); });
    }

    Unit& Release(const std::string& name, const std::string& groups = kReserves) {
        // The name becomes a wave list with one entry, so Tank turns into ["Tank"]. The 0.6 s lets
        // the vehicle appear, and front() needs at least one enemy by then.
        BeginWaves("[\"" + name + "\"]", groups);
        game.Wait(0.6f);
        return *Enemies().front();
    }

    bool WaitUntilParked(Unit& vehicle) {
        // A parked vehicle is known by its switched-off NavAgent. The result is what WaitUntil
        // returned, so a caller has to check it before relying on the parking.
        return game.WaitUntil([&] { return !vehicle.Agent().Enabled(); });
    }

    static const Units& Riders(Unit& vehicle) {
        // Dereferences the search result, so it is meant for vehicles that carry a
        // VehiclePassengers component, such as Transport, Truck and GunCar.
        return vehicle.Owner().GetInChildren<VehiclePassengers>()->Passengers();
    }

    // Which children of the model holder show; 0 is the wreck.
    static std::vector<int> Looks(Unit& vehicle) {
        // Activity is not tested here, so the result relies on the search leaving out models that
        // are switched off. ElementsAre(0) then means that the wreck shows and no other look with
        // it.
        std::vector<int> shown;
        for (const ModelComponents* look : vehicle.Owner().GetAllInChildren<ModelComponents>()) {
            shown.push_back(look->Owner().SiblingIndex());
        }
        return shown;
    }

    std::vector<ShotFeedbackType> feedback;
};

struct VehicleCase {
    const char* name;
    bool parks;
    // Expected feedback when it is destroyed before it parks; empty means that none may appear.
    std::vector<ShotFeedbackType> killFeedback = {};
};

class EachVehicle : public Vehicles, public testing::WithParamInterface<VehicleCase> {};

INSTANTIATE_TEST_SUITE_P(Kinds, EachVehicle,
                         testing::Values(VehicleCase{"Tank", true}, VehicleCase{"Transport", true},
                                         VehicleCase{"Truck", true}, VehicleCase{"GunCar", false},
                                         VehicleCase{"Boat", true, {ShotFeedbackType::WaterKill}},
                                         VehicleCase{"Helicopter", true, {ShotFeedbackType::AirKill}},
                                         VehicleCase{"Drone", false, {ShotFeedbackType::AirKill}}),
                         [](const auto& info) { return info.param.name; });

TEST_P(EachVehicle, DrivesItsLaneAndBringsTheFightToTheAllies) {
    Unit& vehicle = Release(GetParam().name, R"("groups": [{"unit": "BlueRegular", "at": [0, 2]}])");
    Soldiers::SoldierHealth& ally = Allies().front()->Health();
    // Armour keeps both alive until the first hit is seen; without it one could fall before the
    // checks below.
    ally.AddArmor(10'000);
    vehicle.Health().AddArmor(10'000);
    ASSERT_PLAYS(game.WaitUntil([&] { return ally.CurrentHP() < ally.MaxHP(); }));

    EXPECT_EQ(vehicle.Agent().Enabled(), !GetParam().parks);
    EXPECT_EQ(vehicle.Owner().Position().z > 26, GetParam().parks) << "short of the unloading point, or past it";
    EXPECT_LT(Angle(vehicle.Owner().Forward(), -kForward), 20);
    Kill(vehicle);
    // Feedback is expected only from a kind that earns some and does not park: the Drone. Boat and
    // Helicopter have feedback in the table too, but by now they have parked, so their kill shows
    // nothing.
    EXPECT_EQ(feedback.empty(), GetParam().parks || GetParam().killFeedback.empty());
    ExpectCleanLog();
}

TEST_P(EachVehicle, DestroyedOnTheWayItLeavesAWreckAndNobodyAlive) {
    Unit& vehicle = Release(GetParam().name);
    const int& blasts = Count(BattleEvents::onSlowTimeScaleVehicle);
    game.Wait(2);
    Kill(vehicle);
    game.Wait(3);

    EXPECT_EQ(feedback, GetParam().killFeedback);
    EXPECT_EQ(blasts, 1);
    EXPECT_THAT(Looks(vehicle), ElementsAre(0));
    EXPECT_LT(vehicle.Owner().FindChild("Wreck")->Children().front()->Position().y, 3) << "an aircraft comes down";
    for (const Unit* unit : vehicle.Owner().GetAllInChildren<Unit>()) EXPECT_TRUE(unit->IsDead());
    EXPECT_THAT(story, testing::EndsWith("reward2 won "));
    ExpectCleanLog();
}

TEST_F(Vehicles, ATransportUnloadsInPairsAndThenNoLongerCounts) {
    Unit& transport = Release("Transport");
    const Units riders = Riders(transport);
    EXPECT_TRUE(riders[0]->IsInvulnerable);
    std::vector<double> times;
    Hear(BattleEvents::onSoldierSpawnEvent, [&] { times.push_back(Time::Now()); });
    ASSERT_PLAYS(WaitUntilParked(transport));
    game.Wait(3);

    ASSERT_EQ(times.size(), 6);
    // Odd i compares the two of a pair, who leave together; even i compares a pair with the one
    // before it. The six times are therefore about 0, 0, 0.6, 0.6, 1.2 and 1.2 s from the first.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], i % 2 ? 0 : 0.6, 0.05);
    EXPECT_EQ(Enemies(), riders);
    EXPECT_FALSE(transport.IsDead());
    for (const Ref<Unit>& rider : riders) {
        EXPECT_FALSE(rider->IsInvulnerable);
        ASSERT_PLAYS(game.WaitUntil([&] { return rider->EndPathPointPassed(); }, 12));
    }
}

class DestroyedTransport : public Vehicles, public testing::WithParamInterface<float> {};

// From the instant of parking to long after the unloading, which the test above sees finished
// within 3 s; the values between strike while riders may be partly out.
INSTANTIATE_TEST_SUITE_P(SecondsAfterParking, DestroyedTransport, testing::Values(0, 0.1f, 0.7f, 1.4f, 2, 6));

TEST_P(DestroyedTransport, NeverStallsItsWave) {
    // The Drone gives the level a second wave, so the end of the first is noted as a new wave and
    // not as a victory.
    BeginWaves(R"(["Transport", "Drone"])");
    ASSERT_PLAYS(WaitForEnemies(1));
    Unit& transport = *Enemies().front();
    ASSERT_PLAYS(WaitUntilParked(transport));
    game.Wait(GetParam());
    Kill(transport);
    game.Wait(3);

    // Whoever survived is on foot and listed, and the wave waits for them.
    for (const Ref<Unit>& rider : Riders(transport)) {
        EXPECT_EQ(std::ranges::count(Enemies(), rider), rider->IsDead() ? 0 : 1);
        EXPECT_EQ(rider->Agent().Enabled(), !rider->IsDead());
    }
    // This holds both ways: with survivors the wave must not have ended yet, with none it must
    // have.
    EXPECT_EQ(story.empty(), !Enemies().empty());
    KillAll(Enemies());
    game.Wait(1.3f);
    EXPECT_THAT(story, testing::StartsWith("wave "));
}

TEST_F(Vehicles, AConvoyParksWithoutPilingUpAndLeavesTheLaneClear) {
    BeginWaves(R"(["Transport, wait 2, 3 Truck, wait 2, Helicopter, 10 RedRegular"])");
    // Keeps the smallest distance between any two carriers over all polls. The wait ends when no
    // carrier is left and 38 soldiers have passed the end: six from each of the Transport and the
    // 3 Trucks, 4 from the Helicopter and 10 on foot.
    float closest = 100;
    ASSERT_PLAYS(game.WaitUntil([&] {
        const auto carriers = battle->Owner().GetAllInChildren<VehiclePassengers>();
        for (std::size_t i = 0; i < carriers.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                closest = std::min(closest, Distance(carriers[i]->Owner().Position(), carriers[j]->Owner().Position()));
            }
        }
        const auto arrived = [](const Ref<Unit>& enemy) { return enemy->EndPathPointPassed(); };
        return carriers.empty() && std::ranges::count_if(Enemies(), arrived) == 4 * 6 + 4 + 10;
    }));
    EXPECT_GT(closest, 2.8f);
}

TEST_F(Vehicles, AParkedTankKeepsItsHeadingWhenItsTargetDies) {
    Unit& tank = Release("Tank");
    ASSERT_PLAYS(WaitUntilParked(tank));
    game.Wait(0.2f);
    const auto targets = tank.Owner().Get<Soldiers::Base::SoldierShoot>()->ActiveEnemies();
    ASSERT_FALSE(targets.empty());
    Kill(*targets.front());
    EXPECT_LT(Angle(tank.Owner().Forward(), -kForward), 20);
}

TEST_F(Vehicles, TheGroundUnderAWreckStaysBurntUntilTheNextWave) {
    Unit& tank = Release("Tank");
    const Renderer& mark = *tank.Owner().FindChild("Scorch")->Get<Renderer>();
    EXPECT_FALSE(mark.Enabled());
    Kill(tank);
    EXPECT_TRUE(mark.Enabled());
    BattleEvents::OnStartWave();
    EXPECT_FALSE(mark.Enabled());
}

TEST_F(Vehicles, OnlyThePlainKindFallsWithoutABlast) {
    Unit& tank = Release("Tank");
    const auto makePlain = [&](Object& root) {
        root.Add<Soldiers::SoldierEvents>();
        root.Add<Soldiers::SoldierHealth>();
        root.Add<NavAgent>();
        root.Add<SoldierVehicles>().stats = tank.stats;
        root.Add<VehicleExplode>();
        root.Add<Soldiers::SoldierGroundCheck>().Init();
    };
    const int& blasts = Count(BattleEvents::onSlowTimeScaleVehicle);
    const Unit& plain = *Assemble("Plain", makePlain).Get<Unit>();
    // With no layers to look for, the tank finds no ground and dies as well, so there are two
    // deaths but only one blast to count.
    tank.GroundCheck()->layers = {};
    game.Wait(0.5f);
    EXPECT_TRUE(plain.IsDead() && tank.IsDead());
    EXPECT_EQ(blasts, 1);
}

TEST_F(Vehicles, AllButOneOfTheSpecialsTakeTheFirstPassengersPlaces) {
    SetLevel(kLevelWithSpecials);
    Unit& truck = Release("Truck");
    std::string names;
    // The fourth letter tells RedPassenger, P, from the specials, S here. Six places stay filled:
    // four passengers, then two specials at the end of the list. The 7 units below are these and
    // the truck.
    for (const Ref<Unit>& rider : Riders(truck)) names += rider->Owner().name.substr(3, 1);
    EXPECT_EQ(names, "PPPPSS");
    EXPECT_EQ(truck.Owner().GetAllInChildren<Unit>().size(), 7);
    ASSERT_PLAYS(WaitForEnemies(6));
}

TEST_F(Vehicles, AGunCarHaltsWhileItsCrewFiresAndIsFinishedWithThem) {
    SetLevel(kLevelWithSpecials);
    Unit& car = Release("GunCar", R"("groups": [{"unit": "BlueRegular", "at": [0, -2]}])");
    const Units crew = Riders(car);
    ASSERT_PLAYS(game.WaitUntil([&] { return crew[0]->Owner().Get<Soldiers::Base::SoldierShoot>()->IsShooting(); }));
    game.Wait(0.2f);
    EXPECT_EQ(car.Agent().Velocity(), kZero);

    Kill(*crew[0]);
    EXPECT_EQ(Enemies().size(), 1);
    crew[0]->DestroySoldier();  // as the battle does with a faded body
    game.Frame();
    Kill(*crew[1]);
    EXPECT_EQ(story, "reward1 ");
    EXPECT_FALSE(car.IsDead());
}

TEST_F(Vehicles, TheBlastHurtsBothSidesWithoutBlamingThePlayer) {
    BeginWaves(R"(["wait 60, RedTutorial"])",
               R"("groups": [{"unit": "Truck", "at": [30, 0]}, {"unit": "RedTutorial", "at": [33, 0]},
        {"unit": "BlueRegular", "count": 3, "at": [27, 0], "width": 0}, {"unit": "BlueRegular", "at": [20, 0]}])");
    // Indexes follow the groups: 0 to 2 stand together 3 m from the truck, 3 stands 10 m away.
    // Number 1 shares the spot of number 0, so only being invulnerable can spare it.
    const Units allies = Allies();
    const Units enemies = Enemies();
    allies[1]->IsInvulnerable = true;
    Kill(*enemies[0]);
    Note(BattleEvents::onFriendlyFire, "blamed ");
    game.Wait(0.1f);
    EXPECT_TRUE(enemies[1]->IsDead());
    EXPECT_TRUE(allies[0]->IsDead());
    EXPECT_FALSE(allies[1]->IsDead());
    EXPECT_FALSE(allies[3]->IsDead());
    EXPECT_EQ(story, "");
}

TEST_F(Vehicles, OnlyThePlayersMissileInTheWeakSpotIsAPerfectShot) {
    BeginWaves(R"(["wait 60, RedTutorial"])",
               R"("groups": [{"unit": "Tank", "at": [0, 0]}, {"unit": "BlueRegular", "at": [60, -60]}])");
    Unit& tank = *Enemies().front();
    const Vec3 spot = tank.Owner().GetInChildren<Soldiers::Vehicles::WeakSpot>()->Owner().Position();
    const auto fire = [&](const char* projectile, const char* side, Vec3 at) {
        // Starts 10 m above the target, turned 90 degrees about x to point down; half a second is
        // enough for it to arrive.
        Object& shot = Instantiate(Templates::Get(projectile), at + kUp * 10.0f, Euler(90, 0, 0));
        shot.Get<Weapons::Projectiles>()->Initialize(1, 0.1f, side, *tank.Stats().weapon, nullptr);
        game.Wait(0.5f);
    };
    // Each of these three shots has one thing wrong: the projectile, the side, then the place.
    fire("Projectiles/MachineGun1", Tags::kPlayer, spot);
    fire("Projectiles/Missile1", Tags::kBlueSoldier, spot);
    fire("Projectiles/Missile1", Tags::kPlayer, kForward);
    EXPECT_THAT(feedback, testing::IsEmpty());
    fire("Projectiles/Missile1", Tags::kPlayer, spot);
    EXPECT_THAT(feedback, ElementsAre(ShotFeedbackType::PerfectShot));

    Kill(tank);
    fire("Projectiles/Missile1", Tags::kPlayer, spot);
    EXPECT_EQ(feedback.size(), 1);
}

TEST_F(Vehicles, TheLastMatchingRowOfTheLevelTableSetsArmourDamageAndLook) {
    // The level played is 2: the first two rows both match and the later one wins, giving troop
    // level 3. That is two upgrades over level 1, hence the factor 2 in armour and damage below.
    Assets().Provide("DevSettings/RedTroopLevelSettings", R"({"troopLevels": [
        {"levelRange": {"min": 1, "max": 9}, "randomTroopLevel": {"min": 8, "max": 9}},
        {"levelRange": {"min": 2, "max": 2}, "randomTroopLevel": {"min": 3, "max": 3}},
        {"levelRange": {"min": 3, "max": 9}, "randomTroopLevel": {"min": 1, "max": 1}}]})");
    Unit& tank = Release("Tank");
    const Settings::SoldierStats& stats = tank.Stats();
    auto& gun = *tank.Owner().Get<Soldiers::Base::SoldierShoot>();
    EXPECT_EQ(tank.Health().CurrentHP(), stats.redMaxHP + 2 * stats.redTroopUpgrade.armorPerUpgrade);
    EXPECT_EQ(gun.EffectiveDamage(), stats.weapon->redBulletInfo.Damage + 2 * stats.redTroopUpgrade.damagePerUpgrade);
    EXPECT_THAT(Looks(tank), ElementsAre(2));
    EXPECT_TRUE(gun.firePoint->ActiveInHierarchy());
    EXPECT_FALSE(tank.Owner().GetInChildren<Light>()->Enabled());
}

TEST_F(Vehicles, TheLevelTableHasNoGap) {
    const auto table = LoadAsset<DevSettings::RedTroopLevelSettings>("DevSettings/RedTroopLevelSettings");
    // The first level that no row has covered yet; a row from 1 to 9 moves it to 10. It is a long
    // long because the last max has to be the largest int, and adding 1 to that would overflow an
    // int.
    long long next = 1;
    for (const DevSettings::TroopLevel& row : table->troopLevels) {
        EXPECT_LE(row.levelRange.min, next);
        EXPECT_GE(row.randomTroopLevel.min, 1);
        next = row.levelRange.max + 1LL;
    }
    EXPECT_GT(next, std::numeric_limits<int>::max());
}

TEST_F(Vehicles, HeadLightsShineAtNightAndOneDestroyedAtOnceStaysAWreck) {
    Begin(std::string(kReserves) +
          R"(, "mission": "Night", "lanes": [{"path": [[0, 50], [0, 10]], "waves": ["Tank, wait 3, Tank"]}])");
    game.Wait(0.1f);
    Unit& first = *Enemies().front();
    Kill(first);
    game.Wait(4);
    EXPECT_THAT(Looks(first), ElementsAre(0));
    EXPECT_TRUE(Enemies().front()->Owner().GetInChildren<Light>()->Enabled());
}

}  // namespace
}  // namespace Testing
