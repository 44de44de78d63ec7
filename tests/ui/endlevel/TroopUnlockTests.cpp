/*
 * Follows the troop unlock bar that comes after the reward: claiming a full bar, boosting it with
 * a video, passing a troop over, and moving on when no troop is left. Each test launches a level,
 * wins and declines the reward, then reads the saved step and the unlock and skip counters once
 * the next level is reached. Saved steps and the claim mode are set before the win, so that the
 * screen opens with them.
 */
#include "core/events/PlayerEvents.h"
#include "core/events/UIEvents.h"
#include "support/EndOfLevelTest.h"
#include "ui/endlevel/TroopUnlockUI.h"

namespace Testing {
namespace {

using namespace Engine;
using Events::UIEvents;

class TroopUnlockTest : public EndOfLevelTest {
protected:
    static int SavedStep() { return Data().LoadTroopUnlockProgressData().Progress(); }

    // Both references are bound while the fixture is built, so they count from before the test
    // body runs.
    const int& unlocks = Count(UIEvents::onTroopUnlock);
    const int& skips = Count(UIEvents::onSkipTroop);
};

TEST_F(TroopUnlockTest, AFullBarIsClaimedOnceAndTheTroopIsKept) {
    // Far beyond a full bar, yet the screen must show 100% and offer only the claim.
    SaveUnlockStep(99);
    ASSERT_PLAYS(Launch() && WinAndDecline() && game.WaitForControl("UnlockClaim", 10));
    EXPECT_TRUE(game.Shows("100%"));
    EXPECT_FALSE(game.CanReach("UnlockContinue"));

    auto& screen = *World::Find<UI::TroopUnlockUI>();
    ASSERT_PLAYS(game.Tap("UnlockClaim"));
    // Calls the handlers directly, past the buttons, so the screen itself has to ignore a second
    // claim and a late continue.
    screen.OnClaimButtonClicked();
    screen.OnContinue();
    ASSERT_PLAYS(ReachesLevel(3));
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(SavedStep(), 1);
    EXPECT_EQ(Data().LoadTroopData().TroopUnlockIndex(), 0);
}

TEST_F(TroopUnlockTest, OneVideoAddsHalfTheBarAndASecondClaimsTheTroop) {
    ASSERT_PLAYS(Launch() && WinAndDecline() && Watch("UnlockBoost") && game.WaitForControl("UnlockNow", 5));
    EXPECT_TRUE(game.Shows("60%"));
    // The saved step is one ahead of the bar: 60% goes with 4, as 20% goes with 2 in
    // RewardTests.cpp.
    EXPECT_EQ(SavedStep(), 4);

    ASSERT_PLAYS(TapTogether("UnlockNow", "UnlockContinue") && game.TapWhenReachable("AdCollect", 4) &&
                 ReachesLevel(3));
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(SavedStep(), 1);
}

TEST_F(TroopUnlockTest, AVideoClosedEarlyAddsNothing) {
    ASSERT_PLAYS(Launch() && WinAndDecline() && game.TapWhenReachable("UnlockBoost", 10) &&
                 game.TapWhenReachable("AdClose", 1));
    ASSERT_PLAYS(game.WaitForControl("UnlockBoost", 2) && game.TapWhenReachable("UnlockContinue", 2) &&
                 ReachesLevel(3));
    // The step that the win alone leaves behind; the closed video adds nothing to it.
    EXPECT_EQ(SavedStep(), 2);
}

TEST_F(TroopUnlockTest, WhenATroopCostsAVideoDecliningPassesItOver) {
    SaveUnlockStep(5);
    ASSERT_PLAYS(Launch());
    World::Find<UI::TroopUnlockUI>()->SetClaimByAd(true);
    ASSERT_PLAYS(WinAndDecline() && game.WaitForControl("UnlockClaimByAd", 10));
    ASSERT_PLAYS(game.TapWhenReachable("UnlockPass", 1) && ReachesLevel(3));
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(unlocks, 0);
    // Passing a troop over starts the bar again, just as a claim does, but raises the skip event
    // in place of the unlock.
    EXPECT_EQ(SavedStep(), 1);
}

TEST_F(TroopUnlockTest, WithEverythingUnlockedTheCoinsLeadStraightOn) {
    ASSERT_PLAYS(Launch());
    Events::PlayerEvents::OnTroopInitialized(99, true);
    // No button is tapped between the decline and level 3, so an unlock screen waiting for input
    // would fail here.
    ASSERT_PLAYS(WinAndDecline() && ReachesLevel(3));
}

}  // namespace
}  // namespace Testing
