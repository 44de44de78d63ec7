/*
 * Plays whole battles with bots or raw touches and checks how they end, what the gun and the pause
 * do, and that a seed fixes every frame. Most tests save a state, arrive at a level described in
 * JSON, then let a bot finish it and read its results. Count gives a reference to a running
 * counter, so a test takes it once and sees it change as events fire. SeededRun stands outside the
 * fixtures' usual course: it is created by hand, so that one test can compare several games.
 */
#include "core/events/BattleEvents.h"
#include "core/events/InputEvents.h"
#include "engine/base/Screen.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "support/LevelTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Playtest;

// More than its two allies could ever stop by themselves.
constexpr const char* kThreeWaves = R"(
    "lanes": [{"path": [[0, 60], [0, 10]], "specials": false,
               "waves": ["8 RedRegular", "10 RedRegular", "12 RedRegular"]}],
    "groups": [{"unit": "BlueRegular", "count": 2, "at": [0, 0]}])";

using FirstBattle = LevelTest;

TEST_F(FirstBattle, ANewPlayerFinishesTheTutorial) {
    game.Start();
    Bot bot(BotKind::Casual, game);
    // Nothing is saved beforehand, so the game begins at the tutorial. Reaching level 2 must take
    // exactly one finished level, which rules out a lost try before the win.
    ASSERT_PLAYS(bot.PlayToLevel(2));
    ASSERT_EQ(bot.Results().size(), 1);
    EXPECT_EQ(bot.Results()[0].scene, "Tutorial");
    EXPECT_TRUE(bot.Results()[0].won);
    ASSERT_PLAYS(game.WaitForControl("Store", 10));
    ExpectCleanLog();
}

TEST_F(FirstBattle, AGoodPlayerWinsThreeWaves) {
    SaveStrongLoadout();
    Arrive(2, kThreeWaves);
    // The counter has to be in place before the bot begins the battle, or the first of the three
    // waves would be missed.
    const int& waves = Count(Events::BattleEvents::onStartWave);

    Bot bot(BotKind::Good, game);
    ASSERT_PLAYS(bot.FinishLevel());
    EXPECT_TRUE(bot.Results()[0].won);
    EXPECT_EQ(waves, 3);
    ExpectCleanLog();
}

TEST_F(FirstBattle, AnIdlePlayerLosesThem) {
    // The loadout and level are those of the test above, so the difference in outcome comes from
    // the player: thirty enemies against two allies and a gun that never fires.
    SaveStrongLoadout();
    Arrive(2, kThreeWaves);
    const int& shots = Count(Events::InputEvents::onStartShoot);

    Bot bot(BotKind::Idle, game);
    ASSERT_PLAYS(bot.FinishLevel());
    EXPECT_FALSE(bot.Results()[0].won);
    EXPECT_EQ(shots, 0);
    ASSERT_PLAYS(game.WaitForControl("FailRetry", 15));
    ExpectCleanLog();
}

TEST_F(FirstBattle, OneFingerOverheatsTheGunWhileAnotherAims) {
    BeginRange(2);
    const int& shots = Count(Events::InputEvents::onStartShoot);
    const auto heading = [] { return Camera::Main()->Owner().EulerAngles().y; };

    ASSERT_PLAYS(game.Down(1, "MachineGun"));
    Vec2 finger = Screen::Center();
    game.Down(2, finger);

    // Strokes of half a second, to and fro, until one passes without a shot.
    int strokes = 0;
    // Each check compares the count before the last stroke with the count now. Starting from -1,
    // which no count equals, lets the first stroke run. If the counts went 0, 4, 7, 7, the loop
    // would end after the third stroke.
    for (int shotsBefore = -1; std::exchange(shotsBefore, shots) != shots; ++strokes) {
        // Sixty strokes of half a second give the gun 30 seconds to overheat.
        ASSERT_LT(strokes, 60) << "it never overheats";
        const float way = strokes % 2 == 0 ? 1 : -1;
        const float before = heading();
        // A stroke covers 30 * 10 = 300 pixels and the next one takes it back, so the finger never
        // drifts off the screen.
        for (int frame = 0; frame < 30; ++frame) game.Move(2, finger += Vec2(10 * way, 0));
        // Multiplying by the direction makes a turn to either side positive. The last stroke is
        // checked too, so aiming must go on while the gun is silent.
        EXPECT_GT(DeltaAngle(before, heading()) * way, 1) << "stroke " << strokes;
    }
    EXPECT_GT(strokes, 2);
    EXPECT_GT(shots, strokes);
}

TEST_F(FirstBattle, PausingFreezesTheBattle) {
    Arrive(2, kThreeWaves);
    Begin();
    ASSERT_PLAYS(game.WaitUntil([] { return Enemies().size() >= 3; }));
    // This finger stays down through the whole pause, so a gun that ignored the pause would go on
    // firing and show up in the count.
    ASSERT_PLAYS(game.Down(1, "MachineGun"));
    game.Wait(0.3f);

    ASSERT_PLAYS(game.Tap("Pause"));
    const auto battle = BattleHash();
    const Vec3 viewpoint = Camera::Main()->Owner().Position();
    // Counting starts after the pause, which leaves out the shots of the moment before.
    const int& shots = Count(Events::InputEvents::onStartShoot);
    game.Wait(8);
    EXPECT_EQ(BattleHash(), battle);
    EXPECT_EQ(Camera::Main()->Owner().Position(), viewpoint);
    EXPECT_EQ(shots, 0);

    game.Up(1);
    ASSERT_PLAYS(game.Tap("Resume"));
    game.Wait(1);
    EXPECT_NE(BattleHash(), battle);
}

// A kill before the allies have registered would lose the level.
class HastyPlayer : public LevelTest, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Level, HastyPlayer, testing::Values(1, 2));

TEST_P(HastyPlayer, CannotFireBeforeTheAlliesHaveRegistered) {
    SaveLevel(GetParam());
    game.Start();
    bool fired = false;
    Hear(Events::InputEvents::onStartShoot, [&] {
        fired = true;
        // Checked inside the event, at the very shot; by the time the wait returns, the allies
        // might have registered.
        EXPECT_FALSE(Allies().empty());
    });
    ASSERT_PLAYS(game.WaitUntil(
        [&] {
            // The results of the taps are ignored on purpose: most controls can't be reached yet,
            // and trying them all at each check finds the earliest possible shot.
            for (const char* control : {"Start", "Missile", "MachineGun"}) game.Tap(control);
            return fired;
        },
        15));
}

TEST_F(FirstBattle, EachLevelIsWholeBeforeItsEnvironmentAndBringsItsEventSystem) {
    int levels = 0;
    // The handler must be set before Arrive, or the first level's load would go unheard.
    Hear(World::SceneLoaded(), [&](const std::string& scene) {
        if (scene != kLevelScene) return;
        ++levels;
        EXPECT_FALSE(World::IsLoaded("Noon"));
        EXPECT_TRUE(World::FindObject("Directional Light"));
        EXPECT_TRUE(World::Find<NavMeshSurface>());
        // The ray starts 5 above the origin and is 10 long, so it finds ground down to 5 below it.
        EXPECT_TRUE(Physics::Raycast({kUp * 5.0f, -kUp}, 10, LayerMask(Layers::kGround)));
    });
    Arrive(2, R"("lanes": [{"path": [[0, 30], [0, 10]], "waves": ["RedRegular"]}],
                 "groups": [{"unit": "BlueRegular", "count": 6, "at": [0, 6]}])");
    EXPECT_EQ(World::FindAll<EventSystem>().size(), 1);

    // Six allies against one enemy bring even an idle player onwards. A second event system here
    // would be one left over from the level before.
    ASSERT_PLAYS(Bot(BotKind::Idle, game).PlayUntil([&] { return levels == 2 && game.CanReach("Start"); }));
    EXPECT_EQ(World::FindAll<EventSystem>().size(), 1);
}

// A battle with a bit of everything, as the hash of every frame.
class SeededRun : public LevelTest {
public:
    explicit SeededRun(std::uint64_t seed) : LevelTest({.seed = seed}) {}

    std::vector<std::uint64_t> Play(const char* offline = "off") {
        EXPECT_TRUE(game.Service("offline", offline));
        std::vector<std::uint64_t> hashes;
        // The hook writes to a local vector, so it has to be cleared before Play returns. It is
        // set before Arrive, so loading frames are compared as well.
        game.afterFrame = [&] { hashes.push_back(BattleHash()); };
        Arrive(
            5, R"(
            "lanes": [{"path": [[0, 40], [0, 10]], "waves": ["6 RedRegular, Truck, 3 Zombie", "Drone, 4 RedGrenade"]}],
            "groups": [{"unit": "BlueRegular", "count": 6, "at": [0, 2]}])",
            R"("props": [{"prop": "Props/GasTankSmall", "at": [3, 30]}, {"prop": "Props/Barricade", "at": [0, 15]}])");
        // Fatal assertions need a function that returns void, so this one reports its failures
        // with EXPECT.
        EXPECT_TRUE(Bot(BotKind::Good, game).FinishLevel());
        game.afterFrame = nullptr;
        ExpectCleanLog();
        return hashes;
    }

private:
    // The base leaves TestBody abstract; an empty one allows SeededRun to be created inside
    // another test. The framework doesn't call SetUp for such an object.
    void TestBody() override {}
};

TEST(Determinism, OneSeedGivesTheSameBattleInEveryFrameAndAnotherDoesNot) {
    const auto first = SeededRun(7).Play();
    // Comparing the vectors also compares their lengths, so both games must take the same number
    // of frames. Each temporary game is destroyed at the end of its statement, before the next
    // begins.
    EXPECT_TRUE(SeededRun(7).Play() == first);
    EXPECT_FALSE(SeededRun(8).Play() == first);
}

TEST(Determinism, WithNoNetworkTheGamePlaysTheSame) {
    const auto online = SeededRun(7).Play();
    EXPECT_TRUE(SeededRun(7).Play("on") == online);
}

}  // namespace
}  // namespace Testing
