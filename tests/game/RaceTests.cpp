/*
 * Brings about clashes of timing, such as a win behind the pause menu or a loss just after a wave,
 * by killing units directly and raising the debug event that skips levels. BeginWaves sets up a
 * small battle whose outcome the test decides itself. The test then works the screens that follow
 * and checks that time runs and the right controls can be reached. A watchdog observes each game
 * from the fixture's construction, and its faults are examined at teardown.
 */
#include "battle/units/RedSoldier.h"
#include "core/events/DebugEvents.h"
#include "core/events/LevelEvents.h"
#include "engine/scene/World.h"
#include "soak/Watchdog.h"
#include "support/LevelTest.h"

// Things that a player makes happen in the same second only once in a long while.
namespace {

using namespace Engine;
using namespace Playtest;

class RaceTest : public Testing::LevelTest {
protected:
    void TearDown() override { EXPECT_THAT(watchdog.Faults(), testing::IsEmpty()); }

    // One enemy to a wave, and allies that it never reaches.
    void BeginWaves(const char* waves) {
        // The argument goes into the JSON array as it stands, so it carries its own quotes: two
        // quoted names with a comma between them make two waves.
        Arrive(2, Format(R"("lanes": [{{"path": [[0, 50], [0, 10]], "waves": [{0}]}}], "groups": [{1}])", waves,
                         kReserves));
        Begin();
        // One enemy now means that the first wave has come, and that KillAll ends it with a single
        // kill.
        ASSERT_EQ(Enemies().size(), 1);
    }

    void Revive() {
        ASSERT_PLAYS(game.TapWhenReachable("FailRevive", 10));
        ASSERT_PLAYS(game.TapWhenReachable("AdCollect", 10));
    }

    Soak::Watchdog watchdog{game};
};

TEST_F(RaceTest, AWinBehindThePauseMenuClosesItAndPutsTheGunsAway) {
    BeginWaves(R"("RedRegular")");
    // The battle is already won when the pause falls, but the win hasn't been announced. Resume is
    // never pressed, so the reward must come through the open menu.
    KillAll(Enemies());
    ASSERT_PLAYS(game.Tap("Pause"));
    ASSERT_PLAYS(game.WaitForControl("Resume", 1));

    ASSERT_PLAYS(game.WaitForControl("RewardDecline", 10));
    EXPECT_EQ(Time::Scale(), 1);
    for (const char* control : {"Resume", "Pause", "MachineGun"}) EXPECT_FALSE(game.CanReach(control)) << control;
}

TEST_F(RaceTest, ALossInTheFrameOfThePauseCanBeRevived) {
    BeginWaves(R"("RedRegular")");
    ASSERT_PLAYS(game.Tap("Pause"));
    KillAll(Allies());
    Revive();
    ASSERT_PLAYS(game.WaitForControl("MachineGun", 2));
    // Both the pause and the loss may hold the time back, and the revive has to release it,
    // whichever came last.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RaceTest, ALevelThatIsLeftWhilePausedDoesNotFreezeTheNext) {
    BeginWaves(R"("RedRegular")");
    ASSERT_PLAYS(game.Tap("Pause"));
    // Raising the event directly leaves the level without closing the pause menu first, so nothing
    // but the change of level can restore the time scale.
    Events::DebugEvents::OnDebugSkiplevel(3);
    ASSERT_PLAYS(game.WaitForLog("SceneLoaded", 5));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RaceTest, ALevelThatIsLeftInMidFightLeavesNoBannerOverTheStore) {
    BeginRange(20);
    // The banner must be up before the jump, or its absence from the store would prove nothing.
    ASSERT_TRUE(game.CanReach("AdBanner"));
    Events::DebugEvents::OnDebugSkiplevel(3);
    ASSERT_PLAYS(game.TapWhenReachable("Store", 5));
    ASSERT_PLAYS(game.TapWhenReachable("CloseStore", 2));
}

TEST_F(RaceTest, AnEnemyThatFallsBeforeTheAlliesHaveRegisteredDoesNotLoseTheLevel) {
    ProvideCampaign();
    ProvideLevel(kLevelScene, Format(R"("lanes": [{0}], "groups": [{1}, {{"unit": "RedRegular", "at": [0, 20]}}])",
                                     kEndlessLane, kReserves));
    SaveLevel(2);
    game.Start();
    // The shared arrival helper isn't used, since the kill must fall between the scene's load and
    // the allies' registration. The assertion below confirms that the moment was caught.
    ASSERT_PLAYS(game.WaitForLog("SceneLoaded", 5));
    game.Wait(0.3f);
    ASSERT_THAT(Allies(), testing::IsEmpty());
    // The enemy is looked up in the world itself, as it may not have registered either.
    Kill(*World::Find<Soldiers::RedSoldier>());
    // Begin is the check: it needs a level that can still be started.
    Begin();
}

// The allies fall that many seconds after the wave's last enemy: before the wave's end is announced, or after it.
class LateLossTest : public RaceTest, public testing::WithParamInterface<float> {};

TEST_P(LateLossTest, BetweenWavesAReviveLeadsOnToTheNext) {
    BeginWaves(R"("RedRegular", "RedRegular")");
    KillAll(Enemies());
    game.Wait(GetParam());
    KillAll(Allies());
    game.Wait(2);
    // The loss comes first: the next wave may not be offered until the player has been revived.
    EXPECT_FALSE(game.CanReach("NextWave"));

    Revive();
    ASSERT_PLAYS(game.TapWhenReachable("NextWave", 10));
    ASSERT_PLAYS(game.WaitUntil([] { return Enemies().size() == 1; }, 5));
    ASSERT_PLAYS(game.WaitForControl("MachineGun", 2));
}

TEST_P(LateLossTest, AfterTheLastWaveTheLevelIsWonAndPaidOnce) {
    BeginWaves(R"("RedRegular")");
    const int& losses = Count(Events::LevelEvents::onLevelFailed);
    KillAll(Enemies());
    game.Wait(GetParam());
    KillAll(Allies());
    // Both orders are allowed. If the loss was reported the player revives first; otherwise the
    // win stands and the reward follows directly.
    if (losses > 0) Revive();

    const int gold = Gold();
    ASSERT_PLAYS(game.TapWhenReachable("RewardDecline", 10));
    ASSERT_PLAYS(game.WaitForControl("UnlockContinue", 20));
    EXPECT_GT(Gold(), gold);
    // The gold shows that something was paid, and the audit that it was paid once.
    EXPECT_EQ(watchdog.Audit().Rewards(), 1);
}

INSTANTIATE_TEST_SUITE_P(Seconds, LateLossTest, testing::Values(0.5f, 2.0f));

}  // namespace
