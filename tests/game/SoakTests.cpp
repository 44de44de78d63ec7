/*
 * Plays the soak trials at small sizes and expects each to return an empty list of faults. The
 * last test turns this round: it makes a game misbehave on purpose, so that a watchdog which
 * noticed nothing would fail here. The first number given to a trial differs between the tests
 * that share one, as with the monkey's 3, 40 and 17.
 */
#include <gmock/gmock.h>

#include "core/managers/CurrencyManager.h"
#include "soak/Trials.h"
#include "soak/Watchdog.h"
#include "support/GameTest.h"

// Short stretches of what the soak tool does at length.
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

TEST(Soak, TheMonkeyBreaksNothingFromANewSave) { EXPECT_THAT(Soak::PlayMonkey(3, 1).faults, IsEmpty()); }
TEST(Soak, TheMonkeyBreaksNothingInMidGameWithTheDebugPanels) {
    EXPECT_THAT(Soak::PlayMonkey(40, 1).faults, IsEmpty());
}
TEST(Soak, TheMonkeyBreaksNothingWithEverythingOwned) { EXPECT_THAT(Soak::PlayMonkey(17, 1).faults, IsEmpty()); }
TEST(Soak, LevelsLeaveNothingBehind) { EXPECT_THAT(Soak::LoadLevels(1, 3).faults, IsEmpty()); }
TEST(Soak, AKilledGameRestartsWithAllThatWasSaved) { EXPECT_THAT(Soak::KillAtRandom(1, 3).faults, IsEmpty()); }
TEST(Soak, MutatedSavesStillPlay) { EXPECT_THAT(Soak::MutateSaves(1, 3).faults, IsEmpty()); }
TEST(Soak, MutatedLevelsPlayOrAreRefused) { EXPECT_THAT(Soak::MutateLevels(1, 5).faults, IsEmpty()); }
TEST(Soak, AFolderThatTakesNothingGivesOneLogLine) { EXPECT_THAT(Soak::BlockDataFolder(1, 1).faults, IsEmpty()); }
TEST(Soak, TheTutorialIsWonAtEveryFrameRate) { EXPECT_THAT(Soak::VaryFrameRate(1, 1).faults, IsEmpty()); }

TEST(Soak, TheWatchdogNoticesGoldFromNowhereGoldForNothingAndAFrozenGame) {
    Playtest::Driver game;
    // Made before the game starts and before the gold is touched, so that it is there for all
    // three faults.
    Soak::Watchdog watchdog(game);
    game.Start();
    ASSERT_PLAYS(game.WaitForControl("Start"));
    Managers::CurrencyManager::Instance()->AddGold(7);
    Managers::CurrencyManager::Instance()->SpendGold(5);
    Engine::Time::SetScale(0);
    game.Wait(2);
    // ElementsAre wants exactly these three faults in the order in which they were caused, so a
    // repeated or additional report fails as well.
    EXPECT_THAT(watchdog.Faults(), testing::ElementsAre(HasSubstr("7 gold were paid"), HasSubstr("after a purchase"),
                                                        HasSubstr("time stands still")));
}

}  // namespace
