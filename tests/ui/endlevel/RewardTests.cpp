/*
 * Plays a level through to its reward screen and compares the gold shown there with the gold that
 * reaches the balance, after a decline, a watched video or a failed one. The end-to-end tests read
 * the balance and the labels before the payout, because the payout changes the balance they are
 * measured against. Two table tests skip the win and raise the reward events themselves. The last
 * fixture removes the coin template to check that payment doesn't depend on it.
 */
#include "core/events/UIEvents.h"
#include "support/EndOfLevelTest.h"
#include "ui/endlevel/GoldMultiplierBarUI.h"
#include "ui/endlevel/GoldUI.h"

namespace Testing {
namespace {

using namespace Engine;
using Events::UIEvents;

class RewardTest : public EndOfLevelTest {
protected:
    // The search result is dereferenced unchecked, so this and the two helpers below need a
    // launched level that contains the screen.
    static UI::GoldUI& Reward() { return *World::Find<UI::GoldUI>(); }
    // Reads the label and not the field behind it, so the expected sums are those a player sees.
    // Text that doesn't begin with a number makes std::stoi throw, which fails the test.
    static int ShownReward() { return std::stoi(Reward().levelGold->text); }
    static int ShownProduct() { return std::stoi(World::Find<UI::GoldMultiplierBarUI>()->productText->text); }
};

TEST_F(RewardTest, DecliningPaysWhatIsShownAndLeadsToTheNextLevel) {
    ASSERT_PLAYS(Launch() && Win());
    const int expected = Gold() + ShownReward();
    ASSERT_GT(ShownReward(), 0);
    EXPECT_TRUE(game.Shows(Format("{0} IS ENOUGH", ShownReward())));

    ASSERT_PLAYS(game.Tap("RewardDecline") && game.WaitForControl("UnlockContinue", 10));
    EXPECT_EQ(Gold(), expected);
    // The balance label must already show the new sum; other texts may be visible beside the two
    // named.
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({std::to_string(expected), std::string("20%")}));
    ASSERT_PLAYS(game.Tap("UnlockContinue") && ReachesLevel(3));

    // A restart leaves only what was saved, so the checks after it show that both the payout and
    // the unlock step were stored.
    game.Restart();
    ASSERT_PLAYS(game.WaitForControl("Start"));
    EXPECT_EQ(Gold(), expected);
    EXPECT_EQ(Data().LoadTroopUnlockProgressData().Progress(), 2);
}

TEST_F(RewardTest, AVideoPaysTheMultipleUnderThePointerOnceWhateverElseIsTapped) {
    ASSERT_PLAYS(Launch() && Win());
    const int before = Gold();
    const int plain = ShownReward();
    // The claim comes first in the pair, so the decline tapped with it must not add the plain
    // reward or skip the video.
    ASSERT_PLAYS(TapTogether("RewardClaim", "RewardDecline"));
    const int product = ShownProduct();
    // A lower bound only: a plain reward of 70 calls for a product of 140 or more.
    EXPECT_GE(product, 2 * plain);

    ASSERT_PLAYS(game.TapWhenReachable("AdCollect", 4) && game.WaitForControl("UnlockContinue", 10));
    // Leaves time for a second payment to arrive, which the exact comparison below would then
    // catch.
    game.Wait(5);
    EXPECT_EQ(Gold(), before + product);
    EXPECT_TRUE(game.Shows("20%"));
    ASSERT_PLAYS(game.Tap("UnlockContinue") && ReachesLevel(3));
}

TEST_F(RewardTest, ADeclineThatComesFirstShutsTheVideoOut) {
    ASSERT_PLAYS(Launch() && Win());
    const int expected = Gold() + ShownReward();
    // The same two buttons as in the test above in the opposite order: the first tap decides, and
    // the later claim may not start an ad.
    ASSERT_PLAYS(TapTogether("RewardDecline", "RewardClaim") && game.WaitForControl("UnlockContinue", 10));
    EXPECT_FALSE(game.Logged("Rewarded ads triggered"));
    EXPECT_EQ(Gold(), expected);
}

TEST_F(RewardTest, VideosThatFailPayNothingAndLeaveTheWayOutOpen) {
    ASSERT_PLAYS(Launch() && Win());
    const int expected = Gold() + ShownReward();

    ASSERT_PLAYS(TapTogether("RewardClaim", "RewardDecline") && game.TapWhenReachable("AdClose", 1));
    // Neither fault is switched off again. The claim has to become reachable once more after each
    // failure, or the next round and the check after the loop fail.
    for (const char* fault : {"closedEarly", "showFails"}) {
        game.Service(fault, "on");
        ASSERT_PLAYS(game.TapWhenReachable("RewardClaim", 5));
        game.Wait(4);
    }
    EXPECT_TRUE(game.CanReach("RewardClaim"));
    // Without an ad to show, the claim must be gone within one frame, while the decline below
    // still pays the plain reward.
    game.Service("noFill", "on");
    game.Frame();
    EXPECT_FALSE(game.CanReach("RewardClaim"));

    ASSERT_PLAYS(game.Tap("RewardDecline") && game.TapWhenReachable("UnlockContinue", 10) && ReachesLevel(3));
    EXPECT_EQ(Gold(), expected);
}

TEST_F(RewardTest, TheRewardGrowsWithAlliesAndLevelAndIsRoundedToTens) {
    Assets().Provide(Settings::DeveloperSettings::kPath, R"({"goldReward": 5, "increasePerLevel": 1})");
    ASSERT_PLAYS(Launch(12));
    // The rows fit 5 + 12 * 1 = 17 gold an ally: 4 make 68, shown as 70; 3 make 51, shown as 50; 5
    // make 85, shown as 90. A negative count gives 0, and the last row, whose product exceeds a
    // 32-bit int, stops at 2'000'000'000.
    for (const auto& [allies, reward] :
         {std::pair(4, 70), {3, 50}, {5, 90}, {0, 0}, {-2, 0}, {2'000'000'000, 2'000'000'000}}) {
        UIEvents::SetReward(allies);
        EXPECT_EQ(ShownReward(), reward);
        EXPECT_EQ(Reward().alliesSaved->text, Format("ALLIES SAVED: {0}", allies));
    }
}

TEST_F(RewardTest, AnyRewardIsPaidExactlyInABoundedNumberOfCoins) {
    ASSERT_PLAYS(Launch());
    int completions = 0;
    const Connection completed = UIEvents::onGoldCollectCompleted.Connect([&] { ++completions; });
    UI::GoldUI& gold = Reward();
    gold.collectionDelay = 0.5f;

    // With steps of 50, a reward of 70 needs two coins, yet the largest row gets no more than 999
    // does. Its odd final unit shows up any rounding in the payment.
    for (const auto& [reward, coins] : {std::pair(0, 0u), {70, 2}, {500, 5}, {999, 6}, {1'000'000'001, 6}}) {
        SCOPED_TRACE(reward);
        const int before = Gold();
        const std::size_t coinsBefore = gold.Owner().Children().size();
        // Set again for each row, so that no row depends on what the one before left in the field.
        gold.goldReduction = 50;
        gold.goldCount = reward;
        UIEvents::GoldCollectStarted();
        // Each poll takes the counter back to zero, so the next row starts fresh. Two completions
        // within one poll would read as 2 and let the wait time out.
        ASSERT_PLAYS(game.WaitUntil([&] { return std::exchange(completions, 0) == 1; }, 4.5f));
        EXPECT_EQ(Gold() - before, reward);
        EXPECT_EQ(gold.Owner().Children().size() - coinsBefore, coins);
    }
}

// A level whose reward screen has lost its coin: the fault is reported, and the player is paid and goes on.
class RewardWithoutCoins : public RewardTest {
protected:
    // Replaces the inherited check: exactly one error, the missing coin, is expected here and no
    // warning.
    void TearDown() override {
        EXPECT_EQ(Log::Count(LogLevel::Error), 1);
        EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
    }
};

TEST_F(RewardWithoutCoins, IsPaidInOneSumAndTheTroopScreenAndTheNextLevelFollow) {
    ASSERT_PLAYS(Launch());
    // Emptied before the win, so that the payout is what meets the missing template.
    Reward().goldCollectPrefab = {};
    const int& completions = Count(UIEvents::onGoldCollectCompleted);
    ASSERT_PLAYS(Win());
    const int expected = Gold() + ShownReward();
    ASSERT_GT(ShownReward(), 0);

    ASSERT_PLAYS(game.Tap("RewardDecline") && game.WaitForControl("UnlockContinue", 10));
    EXPECT_TRUE(game.Logged("The reward cannot be paid without a coin template"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Gold(), expected);
    EXPECT_TRUE(game.Shows(std::to_string(expected)));
    ASSERT_PLAYS(game.Tap("UnlockContinue") && ReachesLevel(3));
    // Checked again on the next level, where a late second payment would show.
    EXPECT_EQ(Gold(), expected);
}

}  // namespace
}  // namespace Testing
