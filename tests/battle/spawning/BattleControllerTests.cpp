/*
 * Plays battles from JSON plans, as waves, attacks or escapes, and reads their course from story,
 * a string to which words such as "wave ", "lost " and "won " are added in the order they happen.
 * Comparing the whole string therefore checks order and repetition as well as the outcome. Tests
 * start a battle, let the squad or the enemies appear, kill or revive some of them, and wait past
 * the delay between the deciding death and the verdict. That delay is a little over a second,
 * which explains the many waits of 1.3.
 */
#include "battle/ai/Detectors.h"
#include "battle/spawning/EscapeHelicopter.h"
#include "core/settings/SoldierStats.h"
#include "support/LaneTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Events;

class BattleController : public LaneTest {
protected:
    void BeginMission(const std::string& mission, const std::string& enemies) {
        // The pieces are joined into JSON fields as text, so enemies must itself be a JSON array,
        // "[]" for none.
        Begin(R"("mission": ")" + mission + R"(", "lanes": [{"path": [[0, 0], [6, 20], [0, 40]]}], "groups": )" +
              enemies);
    }
    bool WaitForResult() {
        // This looks through everything noted so far, so after an earlier "lost" it would return
        // at once.
        return game.WaitUntil([&] { return story.find("won") != story.npos || story.find("lost") != story.npos; }, 120);
    }
};

TEST_F(BattleController, WavesEndAndTheLevelIsWonOnTheRealClock) {
    int waveCount = 0;
    Hear(BattleEvents::onInitWaves, [&](int count) { waveCount = count; });
    Begin(std::string(kReserves) +
          R"(, "lanes": [{"path": [[-20, 50], [-20, 10]], "waves": ["RedRegular", "", "RedRegular"]},
                                                  {"path": [[20, 50], [20, 10]], "waves": ["Zombie", "wait 2, Zombie"]}])");
    // The longer lane sets the number of waves: three against two.
    EXPECT_EQ(waveCount, 3);
    game.Wait(1);
    ASSERT_EQ(Enemies().size(), 2);
    KillAll(Enemies());
    // With game time frozen the end of the wave still comes, between 1.1 and 1.3 seconds later, so
    // its delay runs on real time.
    Time::SetScale(0);
    game.Wait(1.1f);
    EXPECT_EQ(story, "");
    game.Wait(0.2f);
    EXPECT_EQ(story, "wave ");

    Time::SetScale(1);
    UIEvents::TriggerNextWave();
    game.Wait(3);
    EXPECT_EQ(story, "wave ") << "a lane that sits the wave out does not end it";
    KillAll(Enemies());
    game.Wait(1.3f);

    UIEvents::TriggerNextWave();
    game.Wait(1);
    KillAll(Enemies());
    EXPECT_EQ(story, "wave wave reward2 ");
    game.Wait(1.3f);
    KillAll(Allies());
    game.Wait(2);
    EXPECT_EQ(story, "wave wave reward2 won ") << "nothing changes once it is won";
    ExpectCleanLog();
}

TEST_F(BattleController, AWaveClearedBeforeItsLaneIsDoneStillEnds) {
    BeginWaves(R"(["RedRegular, wait 2", "RedRegular"])");
    ASSERT_PLAYS(WaitForEnemies(1));
    KillAll(Enemies());
    // The wave's trailing wait of 2 seconds still has to run out, and the delay of just over a
    // second follows it. The end therefore falls between the looks at 3 and 4 seconds.
    game.Wait(3);
    EXPECT_EQ(story, "");
    game.Wait(1);
    EXPECT_EQ(story, "wave ");
}

TEST_F(BattleController, ALateEndOfWaveIsDroppedOnceTheNextWaveHasStarted) {
    BeginWaves(R"(["RedRegular", "RedRegular"])");
    game.Wait(1);
    KillAll(Enemies());
    game.Wait(1.3f);
    // The ally dies with no enemy on the field, and the next wave starts in the same frame.
    // Nothing that this death sets going may add a second "wave ".
    Kill(*Allies().front());
    UIEvents::TriggerNextWave();
    game.Wait(2);
    EXPECT_EQ(story, "wave ");
}

TEST_F(BattleController, ARevivedSquadCanLoseAgainOrWinAWaveClearedMeanwhile) {
    BeginWaves(R"(["RedRegular"])");
    game.Wait(1);
    KillAll(Allies());
    BattleEvents::ReviveBlueSoldiers();
    game.Wait(2);
    // The allies fall before the enemies, so this is a loss although the wave is cleared too. The
    // clearing counts after the next revive, which brings the reward and the win.
    KillAll(Allies());
    KillAll(Enemies());
    game.Wait(2);
    EXPECT_EQ(story, "lost lost ");

    BattleEvents::ReviveBlueSoldiers();
    game.Wait(2);
    EXPECT_EQ(story, "lost lost reward2 won ");
}

TEST_F(BattleController, FadedBodiesAreDestroyedFifteenAtATime) {
    BeginWaves(R"(["15 RedRegular"])");
    ASSERT_PLAYS(WaitForEnemies(15));
    // The list is taken before the kills so that it can show when the bodies are destroyed:
    // fourteen stay after 12 seconds, and the fifteenth lets them all go.
    const Units bodies = Enemies();
    KillAll({bodies.begin() + 1, bodies.end()});
    game.Wait(12);
    EXPECT_THAT(bodies, testing::Each(testing::IsTrue()));
    Kill(*bodies.front());
    game.Wait(12);
    EXPECT_THAT(bodies, testing::Each(testing::IsFalse()));
}

TEST_F(BattleController, AnAttackIsWonByMarchingOnAWeakEnemy) {
    BeginMission("Attack", R"([{"unit": "RedRegular", "at": [4, 22]}, {"unit": "RedTutorial", "at": [30, 60]}])");
    ASSERT_PLAYS(WaitForResult());
    EXPECT_EQ(story, "reward4 won ");
    ExpectCleanLog();
}

TEST_F(BattleController, AnAttackIsLostAgainstAStrongOne) {
    BeginMission("Attack", R"([{"unit": "RedMG", "count": 12, "at": [4, 30]}, {"unit": "Tank", "at": [-4, 36]}])");
    ASSERT_PLAYS(WaitForResult());
    EXPECT_EQ(story, "lost ");
}

TEST_F(BattleController, AKillBeforeTheColumnHasRegisteredDecidesNothingYet) {
    BeginMission("Attack", R"([{"unit": "RedRegular", "at": [0, 60]}])");
    // No time has passed since the start, so an empty field must not yet be taken for a win.
    KillAll(Enemies());
    EXPECT_EQ(story, "");
    game.Wait(4);
    EXPECT_EQ(story, "reward4 won ");
}

TEST_F(BattleController, AnEscapeIsWonWhenEveryLivingAllyIsAboard) {
    BeginMission("Escape", R"([{"unit": "RedRegular", "at": [60, -60]}])");
    game.Wait(3);
    KillAll(Enemies());
    const Units allies = Allies();
    ASSERT_EQ(allies.size(), 4);
    EXPECT_EQ(allies[0]->Detector()->Range(), allies[0]->Stats().weapon->blueBulletInfo.ShootingRange / 2);

    // One dies aboard, and one is held back: the others' boarding must not add up to a win.
    allies[3]->SoldierEvents().RestingPointReach(1000);
    const int& boarded = Count(BattleEvents::onSoldierEscapeEvent);
    ASSERT_PLAYS(game.WaitUntil([&] { return boarded == 3; }));
    // Three have boarded and three are still alive, but one of the living is the ally held back.
    // Comparing the two counts would give a false win here.
    Kill(*allies[0]);
    EXPECT_EQ(story, "");
    EXPECT_FALSE(allies[1]->EndPathPointPassed());

    // The place is noted before take-off, as the distance flown is measured from it.
    const Vec3 pad = battle->EscapeHelicopter()->Owner().Position();
    Kill(*allies[3]);
    EXPECT_EQ(story, "reward2 won escape ");
    game.Wait(8);
    EXPECT_GT(allies[1]->Owner().Position().y, 5);
    EXPECT_GT(Distance(allies[1]->Owner().Position(), pad), 50);
    ExpectCleanLog();
}

TEST_F(BattleController, AnAllyRevivedInTheHelicopterCountsAsAboard) {
    BeginMission("Escape", "[]");
    game.Wait(3);
    const Units allies = Allies();
    for (std::size_t i = 1; i < allies.size(); ++i) allies[i]->SoldierEvents().RestingPointReach(20);
    ASSERT_PLAYS(game.WaitUntil([&] { return allies[0]->Escaped(); }));
    KillAll(allies);
    game.Wait(2);

    BattleEvents::ReviveBlueSoldiers();
    game.Wait(1);
    EXPECT_EQ(story, "lost ") << "the others have yet to board";
    // WaitForResult would stop at the "lost " already noted, so this waits for the story to
    // change. The 60 seconds leave room for the others' rest of 20 and their walk.
    ASSERT_PLAYS(game.WaitUntil([&] { return story != "lost "; }, 60));
    EXPECT_EQ(story, "lost reward4 won escape ");
}

TEST_F(BattleController, AReviveThatRaisesNobodyLosesAgain) {
    BeginMission("Escape", "[]");
    game.Wait(3);
    // Without ground the squad dies, and it cannot stand after the revive either, so the second
    // loss follows within 0.1 seconds.
    battle->Owner().Root().FindChild("Ground")->SetActive(false);
    game.Wait(4);
    BattleEvents::ReviveBlueSoldiers();
    game.Wait(0.1f);
    EXPECT_EQ(story, "lost lost ");
}

TEST_F(BattleController, AnEscapeIsLostWhenNobodyGetsThrough) {
    BeginMission("Escape", R"([{"unit": "RedMG", "count": 20, "at": [4, 24], "width": 12}])");
    ASSERT_PLAYS(WaitForResult());
    EXPECT_EQ(story, "lost ");
}

}  // namespace
}  // namespace Testing
